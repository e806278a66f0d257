/*
 * On Linux, actions and masks pass to the kernel by raw system calls, through two small wrappers
 * that use its own data layouts. Elsewhere the same functions are built on the C library's calls.
 * A mask travels as one 64-bit word on the Linux side and is converted to or from sigset_t only at
 * the two public mask functions.
 */
#include "posix/kernel_signals.hpp"

#include <cstdint>
#include <cstring>
#include <sys/syscall.h>
#include <unistd.h>

namespace zelvaronic {

#ifdef __linux__

namespace {

// The kernel's own struct sigaction (not the C library's, which differs).
struct KernelAction {
    // The kernel reads and fills this memory directly, so the order and widths of the fields must
    // stay as they are.
    SignalHandler handler;
    unsigned long flags;
    void (*restorer)();
    std::uint64_t mask;
};
// The kernel rejects the rt_ calls when this size differs from that of its own mask.
constexpr long kMaskBytes = sizeof(std::uint64_t);

// Signal 1 is bit 0, so signal 33 gives 1 << 32; signal_number must be 1 to 64.
std::uint64_t bit_of(int signal_number) { return std::uint64_t{1} << (signal_number - 1); }

bool kernel_action(int signal_number, const KernelAction* set, KernelAction* old) {
    return ::syscall(SYS_rt_sigaction, signal_number, set, old, kMaskBytes) == 0;
}

void kernel_mask(int how, const std::uint64_t* set, std::uint64_t* old) {
    ::syscall(SYS_rt_sigprocmask, how, set, old, kMaskBytes);
}

}  // namespace

SignalHandler kernel_handler(int signal_number) {
    KernelAction action{};
    return kernel_action(signal_number, nullptr, &action) ? action.handler : SIG_ERR;
}

bool copy_kernel_action(int from, int to) {
    KernelAction action{};
    return kernel_action(from, nullptr, &action) && kernel_action(to, &action, nullptr);
}

void raise_with_default_action(int signal_number) {
    const KernelAction default_action{SIG_DFL, 0, nullptr, 0};
    kernel_action(signal_number, &default_action, nullptr);
    const std::uint64_t bit = bit_of(signal_number);
    // Unblocking comes after the default action is set: a signal already pending is delivered here
    // and must not reach the old handler.
    kernel_mask(SIG_UNBLOCK, &bit, nullptr);
    ::syscall(SYS_tgkill, ::getpid(), ::syscall(SYS_gettid), signal_number);
}

void exit_at_once(int status) { ::syscall(SYS_exit_group, status); }

// The kernel's mask is the first 64 bits of a sigset_t.
void block_every_signal(sigset_t& saved) {
    const std::uint64_t all = ~std::uint64_t{0};
    std::uint64_t before = 0;
    kernel_mask(SIG_BLOCK, &all, &before);
    // sigset_t may be larger than 64 bits, so the rest is cleared before the first eight bytes are
    // copied in.
    sigemptyset(&saved);
    std::memcpy(&saved, &before, sizeof before);
}

void set_signal_mask(const sigset_t& mask) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &mask, sizeof bits);
    kernel_mask(SIG_SETMASK, &bits, nullptr);
}

#else  // no signals kept back by the library: its own calls do

SignalHandler kernel_handler(int signal_number) {
    struct sigaction action {};
    return ::sigaction(signal_number, nullptr, &action) == 0 ? action.sa_handler : SIG_ERR;
}

bool copy_kernel_action(int from, int to) {
    struct sigaction action {};
    return ::sigaction(from, nullptr, &action) == 0 && ::sigaction(to, &action, nullptr) == 0;
}

void raise_with_default_action(int signal_number) {
    ::signal(signal_number, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal_number);
    ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(signal_number);
}

void exit_at_once(int status) { ::_exit(status); }

void block_every_signal(sigset_t& saved) {
    sigset_t all;
    sigfillset(&all);
    ::sigprocmask(SIG_BLOCK, &all, &saved);
}

void set_signal_mask(const sigset_t& mask) { ::sigprocmask(SIG_SETMASK, &mask, nullptr); }

#endif

}  // namespace zelvaronic
