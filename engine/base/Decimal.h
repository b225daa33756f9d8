// Reads a decimal number into a float or a double the same way on every machine: whatever the locale, and rounded
// correctly to the nearest value, as std::from_chars does. The C++ library of a phone's toolchain lacks the
// floating-point std::from_chars, so the game reads such numbers through this one.
#pragma once

#include <fast_float/fast_float.h>

#include <charconv>
#include <concepts>

namespace kx {

/// As std::from_chars in its general format: no leading blanks or '+', and `ptr` is `first` when nothing was read.
/// A number beyond the type's range gives an infinity or zero, as strtod does.
template <std::floating_point Number>
std::from_chars_result decimalFromChars(const char* first, const char* last, Number& value) {
    const auto [ptr, ec] = fast_float::from_chars(first, last, value);
    return {ptr, ec};
}

}  // namespace kx
