// Walking UTF-8 text that may be malformed.
#pragma once

#include <string_view>

namespace kx::utf8 {

constexpr char32_t kReplacement = 0xFFFD;

/// Removes the first character from a non-empty text and returns it. A malformed byte counts as one `kReplacement`.
char32_t takeFirst(std::string_view& text);

/// The number of characters.
size_t length(std::string_view text);
/// At most the first `count` characters.
std::string_view prefix(std::string_view text, size_t count);

}  // namespace kx::utf8
