/*
 * Pins down the bytes of a city packet and the limits on what may be read or written, then the two
 * Base64 alphabets. One packet and its bytes serve as the reference, and the tests derive their
 * bad inputs from them.
 */
#include <gtest/gtest.h>

#include "core/net/CityPacket.h"
#include "core/util/Base64.h"

namespace kx {
namespace {

using namespace std::string_literals;

const CityPacket kPacket{1001, "12", "ab", 0, 2, 5, 10, 0, 3, 150, 320, true, {{1, 2}}};
// The s suffix keeps the zero bytes, at which a plain C string would end. Text is written in hex
// because a digit after a \x escape would become part of it.
const std::string kBytes = "\xCC\xE9\x03\0\0\x02\x31\x32\x02\x61\x62\0\x02\x05\x0A\0\x03\x61\x96\x04\0\x01\x09\0\0\0"s;

TEST(CityPacketTest, HasAFixedLayout) {
    EXPECT_EQ(base64_decrypt(kPacket.encode().value()), kBytes);
    EXPECT_EQ(CityPacket::decode(base64_encrypt(kBytes)), kPacket);
}

TEST(CityPacketTest, TruncatedForeignAndIdlePacketsAreIgnored) {
    // Covers all the proper prefixes, from the empty one to one byte short.
    for (size_t length = 0; length < kBytes.size(); ++length) {
        EXPECT_FALSE(CityPacket::decode(base64_encrypt(kBytes.substr(0, length)))) << length;
    }
    // Each pair replaces a single byte of a packet that is otherwise valid.
    const std::pair<size_t, char> forgeries[] = {{0, '\xCD'}, {5, '\xFF'}, {8, '\xFF'}, {21, 2}, {21, 0}};
    for (const auto& [offset, byte] : forgeries) {
        std::string forged = kBytes;
        forged[offset] = byte;
        EXPECT_FALSE(CityPacket::decode(base64_encrypt(forged))) << offset;
    }
}

TEST(CityPacketTest, WhatDoesNotFitIsNotWritten) {
    CityPacket packet = kPacket;
    // 255 characters is the longest pid that can be written; one more and encode gives nothing.
    packet.pid.assign(255, 'p');
    EXPECT_EQ(CityPacket::decode(packet.encode().value()), packet);
    packet.pid += 'p';
    EXPECT_FALSE(packet.encode());

    packet.pid = "1234";
    packet.commands.resize(250);  // 24 + 4 * 250 bytes: exactly the limit.
    EXPECT_TRUE(packet.encode());
    // One more byte makes 1025, past the limit of 1024.
    packet.pid += '5';
    EXPECT_FALSE(packet.encode());
}

// Line breaks are skipped, while a space or "=" ends the text. A lone last digit carries 6 bits,
// too few for a byte, so "Zm9vY" gives "foo".
TEST(Base64Test, DecodesUpToTheFirstNonDigit) {
    const std::pair<const char*, const char*> cases[] = {{"Zm9vYmFy", "foobar"},  {"Zm9v\r\nYg==Zm9v", "foob"},
                                                         {"Zm9vYmE", "fooba"},    {"Zm9vY", "foo"},
                                                         {"Zm9v YmFy", "foo"},    {"\xFFZm9v", ""},
                                                         {"+/+/", "\xFB\xFF\xBF"}};
    for (const auto& [text, bytes] : cases) EXPECT_EQ(base64_decode(text), bytes) << text;
}

TEST(Base64Test, TheOwnAlphabetIsDigitsThenSmallThenCapitalLetters) {
    // The 24 bits split into 0, 10, 36 and 63: the first digit, the first small letter, the first
    // capital and the last sign.
    EXPECT_EQ(base64_encrypt("\x00\xA9\x3F"s), "0aA/");
    EXPECT_EQ(base64_encrypt("\xFF"), "/M==");
}

}  // namespace
}  // namespace kx
