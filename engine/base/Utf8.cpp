/*
 * Decodes UTF-8 one character at a time from the front of a view. Counting and cutting are loops
 * over that one step, so they agree on where a character ends even in malformed text.
 */
#include "engine/base/Utf8.h"

#include <bit>
#include <cstdint>

namespace kx::utf8 {

char32_t takeFirst(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    const int leadingOnes = std::countl_one(lead);
    if (leadingOnes == 0) return lead;

    const auto following = static_cast<size_t>(leadingOnes - 1);
    if (following < 1 || following > 3 || following > text.size()) return kReplacement;
    // Lead 0xC3 has two leading ones, so the mask is 0x1F; followed by 0xA9 it gives 3 << 6 | 0x29
    // = 0xE9.
    char32_t character = lead & (0x7Fu >> leadingOnes);
    for (size_t i = 0; i < following; ++i) {
        const auto byte = static_cast<uint8_t>(text[i]);
        // Only the lead has been removed here, so the next call starts at the byte after it.
        if ((byte & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (byte & 0x3Fu);
    }
    text.remove_prefix(following);
    return character;
}

size_t length(std::string_view text) {
    size_t count = 0;
    for (; !text.empty(); ++count) takeFirst(text);
    return count;
}

std::string_view prefix(std::string_view text, size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) takeFirst(rest);
    return text.substr(0, text.size() - rest.size());
}

}  // namespace kx::utf8
