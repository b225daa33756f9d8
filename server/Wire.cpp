/*
 * Translates between bytes on the wire and the server's own structures. Base64 comes in two
 * alphabets, chosen by the caller: the standard one for pushes and a reordered one for city
 * packets. FrameReader gathers socket bytes in a buffer, from which next() cuts frames, while
 * encodePush() builds frames for the other direction. Malformed input from outside yields an empty
 * optional rather than an exception.
 */
#include "server/Wire.h"

#include <charconv>
#include <stdexcept>

#include "server/Json.h"

namespace server {
namespace {

constexpr std::string_view kStandardAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// The same 64 characters in another order. Text decoded with the wrong alphabet gives wrong bytes
// and no error.
constexpr std::string_view kCityAlphabet = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ+/";

constexpr std::size_t kHeaderSize = 8;
constexpr std::uint32_t kLongestFrameIn = 8192;
constexpr std::size_t kLongestPushBody = 9184;
constexpr char kCityPacketKind = static_cast<char>(204);

// Old bits are never cleared from `held`, since the mask picks out the six that matter. The byte
// 65 gives 65 >> 2 = 16, "Q", then its last two bits shifted up by four, 16 again, and padding:
// "QQ==".
std::string encodeBase64(std::string_view bytes, std::string_view alphabet) {
    std::string text;
    unsigned held = 0;
    int bits = 0;
    for (const unsigned char byte : bytes) {
        held = held << 8 | byte;
        for (bits += 8; bits >= 6; bits -= 6) text += alphabet[held >> (bits - 6) & 63];
    }
    if (bits > 0) text += alphabet[held << (6 - bits) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

/// Stops at the padding or at any other stranger.
std::string decodeBase64(std::string_view text, std::string_view alphabet) {
    std::string bytes;
    unsigned held = 0;
    int bits = 0;
    for (const char digit : text) {
        const auto value = alphabet.find(digit);
        if (value == std::string_view::npos) break;
        held = held << 6 | static_cast<unsigned>(value);
        bits += 6;
        if (bits >= 8) {
            // Bits left over at the end, fewer than eight, are dropped: "QQ" carries twelve, of
            // which eight make the byte 65.
            bits -= 8;
            bytes += static_cast<char>(held >> bits);
        }
    }
    return bytes;
}

/// Four bytes, least significant first, with `bitsPerByte` of the value in each.
void putWord(std::string& bytes, std::uint32_t value, int bitsPerByte = 8) {
    // With seven bits to a byte, 300 becomes 44, 2, 0, 0, and no byte reaches 128.
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>(value >> (i * bitsPerByte) & ((1U << bitsPerByte) - 1));
}

// The caller must have checked that four bytes follow `offset`. The cast keeps bytes above 127
// from being widened as negative numbers.
std::uint32_t wordAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

}  // namespace

std::optional<std::string> percentDecode(std::string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            bytes += text[i];
            continue;
        }
        if (text.size() - i < 3) return std::nullopt;
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        // Both digits must be consumed: "%4G" stops after the 4 and is refused.
        if (std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) return std::nullopt;
        bytes += static_cast<char>(byte);
        i += 2;
    }
    return bytes;
}

Request decodeRequest(std::string group, std::string action, std::string body) {
    Request request{.group = std::move(group), .action = std::move(action), .body = std::move(body)};
    constexpr std::string_view kPid = "pid=";
    constexpr std::string_view kMessage = "message=";

    std::string_view rest = request.body;
    // The pid is taken as it stands, without percent-decoding. Without an "&" nothing is cut off,
    // so the message test below fails and the request goes back without a message.
    if (const auto end = rest.find('&'); rest.starts_with(kPid) && end != std::string_view::npos) {
        request.pid = rest.substr(kPid.size(), end - kPid.size());
        rest.remove_prefix(end + 1);
    }
    if (!rest.starts_with(kMessage)) return request;
    const auto text = percentDecode(rest.substr(kMessage.size()));
    auto message = text ? parseJson(*text) : std::nullopt;
    // An array, a number or a string leaves the message unset, just as unreadable JSON does.
    if (message && (message->isObject() || message->isNull())) request.message = std::move(message);
    return request;
}

std::optional<Frame> FrameReader::next() {
    if (broken_ || buffer_.size() < kHeaderSize) return std::nullopt;
    const auto length = wordAt(buffer_, 4);
    // Judged from the header alone, before the body has arrived, so an overlong frame is not
    // waited for. Once set, the flag makes later calls return at once.
    broken_ = length > kLongestFrameIn;
    if (broken_ || buffer_.size() < kHeaderSize + length) return std::nullopt;
    Frame frame{static_cast<int>(wordAt(buffer_, 0)), buffer_.substr(kHeaderSize, length)};
    buffer_.erase(0, kHeaderSize + length);
    return frame;
}

// An overlong length counts as something to say until next() has seen it and set `broken_`; after
// that this is false, so a loop over the two ends.
bool FrameReader::hasFrame() const {
    if (broken_ || buffer_.size() < kHeaderSize) return false;
    const auto length = wordAt(buffer_, 4);
    return length > kLongestFrameIn || buffer_.size() >= kHeaderSize + length;
}

std::string encodePush(int id, const Json::Value& body) {
    const auto text = encodeBase64(compactJson(body), kStandardAlphabet);
    // The limit applies to the Base64 text, so 9184 characters leave room for 6888 bytes of JSON.
    if (text.size() > kLongestPushBody) throw std::length_error("push " + std::to_string(id) + " is too long");
    std::string frame;
    putWord(frame, id, 7);
    putWord(frame, text.size(), 7);
    return frame + text;
}

std::string encodeCityPacket(const CityPacket& packet) {
    std::string bytes{kCityPacketKind};
    putWord(bytes, packet.roleId);
    for (const auto& text : {packet.pid, packet.name}) bytes += static_cast<char>(text.size()) + text;
    for (const int look :
         {packet.title, packet.profession, packet.fashion, packet.level, packet.spirit, packet.weapon}) {
        bytes += static_cast<char>(look);
    }
    // Position and direction share one word: x 12, y 345, facing left gives 12345 * 2 + 1 = 24691.
    putWord(bytes, (packet.x * 1000 + packet.y) * 2 + (packet.facesLeft ? 1 : 0));
    bytes += static_cast<char>(packet.commands.size());
    // The type takes the lowest two bits, which its four values fill. A Move to 12345 is 1 + 4 *
    // 12345 = 49381.
    for (const auto& command : packet.commands) putWord(bytes, command.type + 4 * command.value);
    return encodeBase64(bytes, kCityAlphabet);
}

std::optional<int> cityPacketRole(std::string_view text) {
    const auto bytes = decodeBase64(text, kCityAlphabet);
    // Five bytes are the kind and the role id; what follows them is not examined here.
    if (bytes.size() < 5 || bytes[0] != kCityPacketKind) return std::nullopt;
    return static_cast<int>(wordAt(bytes, 1));
}

std::optional<std::string> restampCityPacket(std::string_view text, const std::string& pid, const std::string& name) {
    constexpr std::size_t kTextsStart = 5;
    const auto bytes = decodeBase64(text, kCityAlphabet);
    if (!cityPacketRole(text) || pid.size() > UINT8_MAX || name.size() > UINT8_MAX) return std::nullopt;
    auto end = kTextsStart;
    for (int texts = 0; texts < 2; ++texts) {
        if (end >= bytes.size()) return std::nullopt;
        // Steps over a length byte and its text. A pid of three bytes and a name of two move `end`
        // from 5 to 9 to 12. A false length can carry it past the end, hence the checks before
        // each read and after the loop.
        end += 1 + static_cast<unsigned char>(bytes[end]);
    }
    if (end > bytes.size()) return std::nullopt;
    std::string restamped = bytes.substr(0, kTextsStart);
    for (const auto& own : {pid, name}) restamped += static_cast<char>(own.size()) + own;
    return encodeBase64(restamped + bytes.substr(end), kCityAlphabet);
}

}  // namespace server
