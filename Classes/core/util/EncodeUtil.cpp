/*
 * Escapes text byte by byte, so a UTF-8 character of two bytes becomes two escapes.
 */
#include "core/util/EncodeUtil.h"

#include <fmt/format.h>

namespace kx::EncodeUtil {

std::string urlEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            encoded += c;
        } else {
            // Without the cast, a byte above 127 could format as a negative number.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

}  // namespace kx::EncodeUtil
