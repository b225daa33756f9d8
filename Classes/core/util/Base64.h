// Base64, in the standard alphabet (socket pushes) and in the game's own (the city packet).
// Decoding skips line breaks and stops at the padding or at the first character that is no digit.
#pragma once

#include <string>
#include <string_view>

namespace kx {

std::string base64_decode(std::string_view text);

/// Over the game's alphabet. Despite the names, this keeps nothing secret.
std::string base64_encrypt(std::string_view bytes);
std::string base64_decrypt(std::string_view text);

}  // namespace kx
