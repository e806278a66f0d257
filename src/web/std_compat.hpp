#pragma once
// What Debian's emscripten leaves out of the standard library, for the
// browser build only (the build puts this header in front of every file).

#include <version>

#if !defined(__cpp_lib_bit_cast)
namespace std {
// The compiler's own bit copy, which is what the library's bit_cast wraps.
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
