// Text encodings of the wire.
#pragma once

#include <string>
#include <string_view>

namespace kx::EncodeUtil {

/// The client and its servers speak UTF-8 throughout, so both conversions are copies.
inline std::string asciiToUtf8(std::string_view text) {
    return std::string(text);
}
inline std::string utf8ToAscii(std::string_view text) {
    return std::string(text);
}

/// Percent-encodes every byte but ASCII letters and digits.
std::string urlEncode(std::string_view text);

}  // namespace kx::EncodeUtil
