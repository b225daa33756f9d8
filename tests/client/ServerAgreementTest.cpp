// The client and the development server work out a fighter separately; a player sees both results.
#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "core/net/NetworkManager.h"
#include "core/player/PlayerManager.h"
#include "core/player/RoleProfile.h"
#include "server/Economy.h"
#include "server/Fighter.h"
#include "server/Sync.h"
#include "server/Tables.h"
#include "server/World.h"
#include "tests/client/support/TestData.h"
#include "tests/controls/ServerControls.h"
#include "world/combat/FighterInfo.h"

namespace kx {
namespace {

/// Raises every source of strength that the veteran leaves at its lowest.
void train(server::Role& role) {
    // Both bags are changed in place, through references into the role's record.
    for (const char* bag : {server::key::kCards, server::key::kEquips}) {
        for (auto& thing : role[bag]) {
            server::increase(thing["e"], 9000);
            thing["s"] = 2;
        }
    }
    // The piece is first added to what the role owns, and the result of that is what the socket
    // wears.
    role[server::key::kWornEquips][0] = addOwned(role, server::Owned::Equip, "E15010001");
    role[server::key::kMagicStones][2] = "M133003";
    role[server::key::kWeaponLevel] = 7;
    role[server::key::kSpiritExperience] = 900;
    // All five fates come from the same row, so the role wears that set's first five pieces
    // together.
    const auto& set = role.tables().rows("coverSet")[0]["equip"];
    for (int socket = 0; socket < 5; ++socket)
        role[server::key::kWornFates][socket] = set[socket].asString() + "_700_0";
}

// Compares the two sides twice, first for the veteran as it logs in and then after training, when
// the client has learnt of the changes through a sync alone.
TEST(ServerAgreement, BothSidesGiveARoleTheSameFightValue) {
    test::loadSamplePack();
    PlayerManager::sharedManager().initialize();
    drive::ServerControls controls({.pack = KELVORAXE_PACK_DIR, .address = drive::privateLoopbackAddress()}, 0);
    const int id = controls.server().installFixture("veteran", "tester", 2).roleId;

    // Kept for two uses: it is the login reply, and later the base from which the sync is worked
    // out.
    const auto atLogin = controls.roleRecord(id);
    NetworkManager::dataHandler(2000, "LoginChoose", server::object({{"player", atLogin}}));
    EXPECT_EQ(FighterInfo::createWithRole(currentRole())->getFightValue(), atLogin["sw"].asInt());

    Json::Value fighter;
    controls.server().edit([&](server::World& world) {
        train(world.role(id));
        // Built in the same edit as the training, so the fighter shows the trained role.
        fighter = fighterObject(world.role(id), server::Camp::Right);
    });
    NetworkManager::syncProcess(server::syncBetween(atLogin, controls.roleRecord(id)));
    // Shows that the training reached the client; otherwise the equalities below could hold for an
    // unchanged role.
    EXPECT_GT(currentRole().fightValue, atLogin["sw"].asInt());
    // The client's own sum is held against the value that the server sent, and the next line does
    // the same for a fighter built from the server's JSON.
    EXPECT_EQ(FighterInfo::createWithRole(currentRole())->getFightValue(), currentRole().fightValue);
    EXPECT_EQ(FighterInfo::createWithJson(fighter)->getFightValue(), currentRole().fightValue);
}

}  // namespace
}  // namespace kx
