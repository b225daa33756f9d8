#include "core/net/CityPacket.h"

#include <algorithm>

#include "core/player/RoleProfile.h"
#include "core/util/Base64.h"
#include "core/util/PackUtil.h"

namespace kx {
namespace {

constexpr int kKind = 204;
/// Lengths and counts take one byte.
constexpr size_t kLongestField = 255;
constexpr size_t kLongestPacket = 1024;
constexpr int kYRange = 1000;
constexpr int kCommandTypes = 4;

/// The one-byte fields, in the order of the wire.
constexpr int CityPacket::*kLooks[] = {&CityPacket::titleId, &CityPacket::profession, &CityPacket::fashionId,
                                       &CityPacket::level,   &CityPacket::spiritRank, &CityPacket::weaponLevel};

void pushCounted(PackUtil::Writer& writer, std::string_view text) {
    writer.pushInt8(static_cast<int>(text.size()));
    writer.pushString(text);
}

std::string_view popCounted(PackUtil::Reader& reader) {
    return reader.popString(static_cast<size_t>(reader.popInt8()));
}

}  // namespace

CityPacket CityPacket::ofRole(const RoleProfile& role, std::string pid) {
    CityPacket packet;
    packet.roleId = role.roleId;
    packet.pid = std::move(pid);
    packet.roleName = role.roleName;
    packet.titleId = role.titleId;
    packet.profession = role.profession;
    packet.fashionId = role.fashionId;
    packet.level = role.level();
    packet.spiritRank = role.showsSpirit() ? role.spiritRank : 0;
    packet.weaponLevel = std::max(role.weaponEvolutionLevel, 0);
    return packet;
}

std::optional<std::string> CityPacket::encode() const {
    if (std::max({pid.size(), roleName.size(), commands.size()}) > kLongestField) return std::nullopt;

    PackUtil::Writer writer;
    writer.pushInt8(kKind);
    writer.pushInt32(roleId);
    pushCounted(writer, pid);
    pushCounted(writer, roleName);
    for (const auto look : kLooks) writer.pushInt8(this->*look);
    writer.pushInt32((x * kYRange + y) * 2 + (facing ? 1 : 0));
    writer.pushInt8(static_cast<int>(commands.size()));
    for (const CityPacketCommand& command : commands) writer.pushInt32(command.type + kCommandTypes * command.value);

    if (writer.bytes().size() > kLongestPacket) return std::nullopt;
    return base64_encrypt(writer.bytes());
}

std::optional<CityPacket> CityPacket::decode(std::string_view text) {
    const std::string bytes = base64_decrypt(text);
    PackUtil::Reader reader(bytes);
    if (reader.popInt8() != kKind) return std::nullopt;

    CityPacket packet;
    packet.roleId = reader.popInt32();
    packet.pid = popCounted(reader);
    packet.roleName = popCounted(reader);
    for (const auto look : kLooks) packet.*look = reader.popInt8();
    const int position = reader.popInt32();
    packet.x = position / 2 / kYRange;
    packet.y = position / 2 % kYRange;
    packet.facing = position % 2 != 0;
    for (int left = reader.popInt8(); left > 0; --left) {
        const int word = reader.popInt32();
        packet.commands.push_back({word % kCommandTypes, word / kCommandTypes});
    }

    if (!reader.ok() || packet.commands.empty()) return std::nullopt;
    return packet;
}

}  // namespace kx
