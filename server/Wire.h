// The byte formats: request bodies, socket frames and the city packet. docs/protocol.md describes them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/Server.h"

namespace server {

/// `%XX` escapes turned back into bytes; nothing for a cut or malformed escape. A `+` stays a `+`.
std::optional<std::string> percentDecode(std::string_view text);

/// Splits "[pid=..&]message=<percent-encoded JSON>".
Request decodeRequest(std::string group, std::string action, std::string body);

/// A frame from the client: its id and its JSON text.
struct Frame {
    int id = 0;
    std::string body;
};

class FrameReader {
public:
    void feed(std::string_view bytes) { buffer_ += bytes; }
    /// The next complete frame, if there is one.
    std::optional<Frame> next();
    /// A header claimed a length no client sends; nothing after it can be trusted.
    bool broken() const { return broken_; }
    /// Whether next() has something to say: a frame, or that the reader is broken.
    bool hasFrame() const;
    /// Bytes fed and not yet taken as frames.
    std::size_t held() const { return buffer_.size(); }

private:
    std::string buffer_;
    bool broken_ = false;
};

/// A frame for the client. Throws std::length_error when the body is more than a client can take.
std::string encodePush(int id, const Json::Value& body);

struct CityCommand {
    enum Type { Stand, Move, Leave, LevelUp };
    Type type = Stand;
    int value = 0;  ///< Ticks, x * 1000 + y, nothing, or the new level.
};

struct CityPacket {
    int roleId = 0;
    std::string pid;
    std::string name;
    int title = 0;
    int profession = 0;
    int fashion = 0;
    int level = 0;
    int spirit = 0;
    int weapon = 0;
    int x = 0;
    int y = 0;
    bool facesLeft = false;
    std::vector<CityCommand> commands;
};

std::string encodeCityPacket(const CityPacket& packet);
/// The role a packet speaks for; nothing when the text is not a city packet.
std::optional<int> cityPacketRole(std::string_view text);
/// The packet with the pid and the name that it carries replaced, so that it speaks for its sender whatever the
/// sender wrote; nothing when it is not a whole city packet.
std::optional<std::string> restampCityPacket(std::string_view text, const std::string& pid, const std::string& name);

}  // namespace server
