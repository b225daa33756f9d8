/*
 * Turns bytes into Base64 text and back, for two alphabets that differ only in the order of their
 * digits. Both directions push their input into the low end of a bit buffer and take output off as
 * soon as enough bits are held. The tables are built at compile time, and the public functions
 * only choose one.
 */
#include "core/util/Base64.h"

#include <array>
#include <cstdint>

namespace kx {
namespace {

constexpr int kDigitBits = 6;
constexpr int kByteBits = 8;
constexpr uint32_t kDigitMask = (1U << kDigitBits) - 1;
constexpr size_t kGroupDigits = 4;

struct Alphabet {
    static constexpr int8_t kNoDigit = -1;

    constexpr explicit Alphabet(std::string_view digitsInOrder) : digits(digitsInOrder) {
        // Zero is the value of a real digit, so characters outside the alphabet need a mark of
        // their own.
        values.fill(kNoDigit);
        int8_t value = 0;
        for (const char digit : digits) values[static_cast<uint8_t>(digit)] = value++;
    }

    std::string_view digits;
    std::array<int8_t, 256> values{};
};

constexpr Alphabet kStandard("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
/// Every client in a city must agree on this order.
constexpr Alphabet kOwn("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ+/");

// Old bits run off the top of the buffer harmlessly, since at most 12 are still wanted. In the
// game's alphabet the byte 0x4D gives the digits 19 and 16, "jg==".
std::string encode(std::string_view bytes, const Alphabet& alphabet) {
    std::string text;
    uint32_t bits = 0;
    int held = 0;
    for (const char byte : bytes) {
        bits = bits << kByteBits | static_cast<uint8_t>(byte);
        for (held += kByteBits; held >= kDigitBits;) {
            held -= kDigitBits;
            text += alphabet.digits[bits >> held & kDigitMask];
        }
    }
    // The last 2 or 4 bits are filled up with zeros on the right to make a whole digit.
    if (held > 0) text += alphabet.digits[bits << (kDigitBits - held) & kDigitMask];
    while (text.size() % kGroupDigits != 0) text += '=';
    return text;
}

std::string decode(std::string_view text, const Alphabet& alphabet) {
    std::string bytes;
    uint32_t bits = 0;
    int held = 0;
    for (const char digit : text) {
        if (digit == '\r' || digit == '\n') continue;
        const int8_t value = alphabet.values[static_cast<uint8_t>(digit)];
        if (value == Alphabet::kNoDigit) break;
        bits = bits << kDigitBits | static_cast<uint32_t>(value);
        held += kDigitBits;
        if (held >= kByteBits) {
            held -= kByteBits;
            // The cast keeps the low eight bits and so drops those of bytes already written.
            bytes += static_cast<char>(bits >> held);
        }
    }
    // Fewer than eight bits left over are the encoder's filling, and are dropped.
    return bytes;
}

}  // namespace

std::string base64_decode(std::string_view text) {
    return decode(text, kStandard);
}

std::string base64_encrypt(std::string_view bytes) {
    return encode(bytes, kOwn);
}

std::string base64_decrypt(std::string_view text) {
    return decode(text, kOwn);
}

}  // namespace kx
