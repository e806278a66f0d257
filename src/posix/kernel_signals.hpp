#pragma once
// Signal calls made straight to the kernel. The C library keeps two of the
// kernel's real-time signals for itself (32 and 33 on Linux, below its
// SIGRTMIN) and refuses to touch them, yet their default action ends the
// process like any other; and a sanitizer's wrappers of the library's signal
// calls must not run inside a handler (they take locks the interrupted code
// may hold). Async-signal-safe, all of them.

#include <csignal>

namespace zelvaronic {

// The action of signal_number as the kernel has it: its handler, SIG_DFL or
// SIG_IGN; SIG_ERR when the kernel has no such signal.
using SignalHandler = void (*)(int);
SignalHandler kernel_handler(int signal_number);

// Gives `to` the very action `from` has (handler, flags, the library's
// return path), also where the library would refuse `to`.
bool copy_kernel_action(int from, int to);

// The default action again, the signal unblocked, and the signal sent to this
// thread: the process ends by it if that is its default.
void raise_with_default_action(int signal_number);

// Ends the process with `status`, as _exit() does, but not marked as never
// returning (see signals.cpp).
void exit_at_once(int status);

// Every signal held off, the kernel's own two included; `saved` takes the
// mask before.
void block_every_signal(sigset_t& saved);
void set_signal_mask(const sigset_t& mask);

}  // namespace zelvaronic
