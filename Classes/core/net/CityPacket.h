// The record by which players in one city see each other: who a role is, how it looks and where it goes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kx {

class RoleProfile;

struct CityPacketCommand {
    int type = 0;   ///< 0 to 3.
    int value = 0;  ///< Not negative.

    bool operator==(const CityPacketCommand&) const = default;
};

struct CityPacket {
    int roleId = 0;
    std::string pid;
    std::string roleName;
    // These six travel as one byte each.
    int titleId = 0;
    int profession = 0;
    int fashionId = 0;
    int level = 0;
    int spiritRank = 0;  ///< 0 also when the spirit is hidden.
    int weaponLevel = 0;

    int x = 0;  ///< Not negative.
    int y = 0;  ///< 0 to 999.
    bool facing = false;
    std::vector<CityPacketCommand> commands;

    /// The identity and looks of a role; no position and no commands yet.
    static CityPacket ofRole(const RoleProfile& role, std::string pid);

    /// The text for the wire; nothing when a name, the commands or the whole do not fit the layout.
    std::optional<std::string> encode() const;
    /// Reads the "m" of an element of the sync's "py". Nothing for a text that is empty, of another kind, shorter than
    /// its fields claim or without commands.
    static std::optional<CityPacket> decode(std::string_view text);

    bool operator==(const CityPacket&) const = default;
};

}  // namespace kx
