// Runs the first city of the sample pack without a window or a server, for tests and benchmarks.
#pragma once

#include <json/value.h>

#include "core/net/CityPacket.h"
#include "tests/support/BattleRig.h"
#include "world/city/BaseCity.h"
#include "world/city/CityCommands.h"
#include "world/city/CityRoleEntity.h"

namespace support {

class CityRig : public BattleRig {
public:
    CityRig() {
        kx::currentRole().profession = 1;
        load(1, kx::GameType::City, {});
        enterOnStage();
    }

    static kx::BaseCity& city() { return *kx::currentCity(); }

    static kx::CityPacketCommand moveTo(kx::Vec2 place) {
        return {static_cast<int>(kx::NetworkCityCmdEnum::Move), kx::NetworkCityCommand::moveTo(place).value};
    }
    static kx::CityPacket walker(int roleId, std::vector<kx::CityPacketCommand> commands) {
        kx::CityPacket packet;
        packet.roleId = roleId;
        packet.roleName = "Walker" + std::to_string(roleId);
        packet.profession = 1 + roleId % 3;
        packet.x = 400;
        packet.y = 100;
        packet.commands = std::move(commands);
        return packet;
    }
    /// As one sync brings them; their figures are loaded on return.
    static void receive(const std::vector<kx::CityPacket>& packets) {
        Json::Value records;
        for (const kx::CityPacket& packet : packets) records.append(Json::objectValue)["m"] = *packet.encode();
        city().dataHandler(records);
        kx::TextureCache::instance().waitForBackgroundLoads();
        frame(0);
    }
};

}  // namespace support
