/*
 * Makes ready-made roles: the scripted players of a world that has no roles yet, and a newcomer or
 * veteran for a named account. Each role is created through the world and ends in finish, which
 * lets the features add their part. Scripted players and veterans are first grown to a level with
 * rank and gear, and a veteran also gets full bags, open modules and finished missions before that
 * last step.
 */
#include "server/Fixtures.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "server/Accounts.h"
#include "server/Database.h"
#include "server/Economy.h"
#include "server/Feature.h"
#include "server/Record.h"
#include "server/features/Cards.h"
#include "server/features/Missions.h"
#include "server/features/Modules.h"
#include "server/features/Quests.h"

namespace server {
namespace {

constexpr int kFeedPiece = 8;
constexpr int kFeedCard = 4;
constexpr int kLevelsPerColor = 15;
constexpr int kBestColor = 5;
constexpr int kLevelsPerRank = 12;
constexpr int kVeteranStack = 20;
constexpr int kVeteranFates = 6;
int pieceColor(Tables& tables, const Json::Value& piece) {
    return tables.row("item", piece["id"])["color"].asInt();
}

// Positions count from 1 and slots from 0. Only an empty slot is filled, so the first fitting
// piece in table order is the one worn.
void wearPieces(Role& role, int color) {
    for (const auto& piece : role.tables().rows("equip")) {
        const int slot = piece["position"].asInt() - 1;
        // The range check has to come before the slot is used as an index below.
        if (piece["type"] == kFeedPiece || slot < 0 || slot >= kBodyPartCount || !suits(role, piece)) continue;
        if (role[key::kWornEquips][slot] != kEmptySlot || pieceColor(role.tables(), piece) != color) continue;
        role[key::kWornEquips][slot] = addOwned(role, Owned::Equip, piece["id"].asString());
    }
}

/// Fills the open slots with the cards nearest to `color`, no two of one group.
void slotCards(Role& role, int color) {
    std::set<int> groups;
    for (int slot = 0; slot < kCardSlotCount; ++slot) {
        if (role[key::kCardSlots][slot] == kShutSlot) continue;
        const auto distance = [&](const Json::Value& card) { return std::abs(card["color"].asInt() - color); };
        const Json::Value* best = nullptr;
        for (const auto& card : role.tables().rows("card")) {
            if (card["type"] != kSlotTypes[slot] || !suits(role, card) || groups.contains(card["settingType"].asInt()))
                continue;
            // Only a strictly nearer card replaces the best so far, so the earlier row wins a tie.
            if (!best || distance(card) < distance(*best)) best = &card;
        }
        // A slot that no card suits is left as it was.
        if (!best) continue;
        groups.insert((*best)["settingType"].asInt());
        role[key::kCardSlots][slot] = addOwned(role, Owned::Card, (*best)["id"].asString());
    }
}

/// Gives a new role the level, rank, modules and gear of somebody who has played up to `level`.
void grow(Role& role, int level) {
    auto& tables = role.tables();
    role[key::kExperience] = tables.row("level", level, "level")["expirence"];
    // Ranks are tried upwards and the last one with a row stays: level 30 tries 0, 1 and 2.
    for (int rank = 0; rank <= level / kLevelsPerRank; ++rank) {
        if (tables.find("role", rank, "evolutionLevel")) role[key::kRank] = rank;
    }
    // Comes before the gear because slotCards passes over slots that are still shut.
    role.world().settle(role);
    // Level 1 gives colour 1 and level 30 gives colour 3; from level 60 on it stays at 5.
    const int color = std::min(1 + level / kLevelsPerColor, kBestColor);
    wearPieces(role, color);
    slotCards(role, color);
}

void fillBags(Role& role) {
    auto& tables = role.tables();
    grant(role, pairList(tables.ruleValue("veteranPurse")));
    for (const auto& item : tables.rows("item")) {
        const auto code = item["id"].asString();
        // Null for an item that is not a magic stone. Stones are granted singly and only when
        // their "prime" equals the role's rank, so the rank has to be set before the bags are
        // filled.
        const auto* stone = tables.find("magicStone", code);
        // The M19 codes are only pictures for currencies and VIP levels.
        if (!code.starts_with('M') || code.starts_with("M19") || (stone && (*stone)["prime"] != role[key::kRank]))
            continue;
        grant(role, code, stone ? 1 : kVeteranStack);
    }
    for (const auto& piece : tables.rows("equip")) {
        // Spare gear is feed pieces and pieces of colour 1, kept to those that suit the role.
        const bool spare = piece["type"] == kFeedPiece || pieceColor(tables, piece) == 1;
        if (spare && suits(role, piece)) grant(role, piece["id"].asString());
    }
    for (const auto& card : tables.rows("card")) {
        // Type 0 cards are never spares, whatever their colour.
        const bool spare = card["type"] == kFeedCard || (card["type"] != 0 && card["color"] == 1);
        if (spare && suits(role, card)) grant(role, card["id"].asString());
    }
    for (const auto& fate : tables.rows("fate")) {
        // The size is read again for each fate, so granting stops once the bag has six cells.
        if (sizeOf(role[key::kFateBag]) < kVeteranFates) grant(role, fate["id"].asString());
    }
    for (const auto& fashion : tables.rows("fashions")) grant(role, "S_" + fashion["id"].asString());
}

void makeVeteran(Role& role) {
    auto& tables = role.tables();
    // Growing comes first, since the bags depend on the rank it sets.
    grow(role, tables.rule("veteranLevel"));
    role[key::kVipLevel] = tables.rule("veteranVip");
    role[key::kVipExperience] = role.vip()["expirence"];
    openEveryModule(role);
    fillBags(role);
    skipToLastQuest(role);
    passEveryMission(role);
}

void finish(Role& role, Fixture fixture) {
    // The hooks may change the role, so it is settled again after them.
    features().onFixture(role, fixture);
    role.world().settle(role);
    role[key::kGuideStep] = 0;
}

/// "Veteran", or "Veteran2" when that is taken.
std::string freeName(World& world, const std::string& stem) {
    auto name = stem;
    for (int n = 2; world.isNameTaken(name); ++n) name = stem + std::to_string(n);
    return name;
}

}  // namespace

void populate(World& world) {
    // One role of whatever kind is enough to skip everything here, including the new-world hooks,
    // so a later start does not add the scripted players twice.
    if (!world.database().run("SELECT 1 FROM roles LIMIT 1").empty()) return;
    int count = 0;
    for (const auto& row : world.tables().rows("serverPlayers")) {
        const auto pid = fmt::format("{}{}", kScriptedPidPrefix, ++count);
        auto& role = world.createRole(pid, row["name"].asString(), row["profession"].asInt());
        grow(role, row["level"].asInt());
        role[key::kCity] = row["city"];
        finish(role, Fixture::Scripted);
    }
    // Called after the loop, so listeners find all the scripted players in place.
    features().onNewWorld(world);
}

Player installFixture(World& world, const std::string& fixture, const std::string& account, int profession) {
    const bool veteran = fixture == "veteran";
    // An unknown fixture is turned down before an account is reserved or a credential issued.
    if (!veteran && fixture != "newcomer") {
        throw std::runtime_error(fmt::format("there is no fixture \"{}\"; choose newcomer or veteran", fixture));
    }
    const auto pid = reserveSdkAccount(world, account);
    // A device that the account is logged in to stays so.
    const auto credential = issueCredential(world.database(), pid, Retire::None);
    // An account that already has a role keeps it untouched, whichever fixture was asked for, and
    // gets only a new credential. Repeating the call therefore makes no second role.
    if (const auto roles = world.rolesOfAccount(pid); !roles.empty()) return {account, credential, roles.front()->id()};

    auto& role = world.createRole(pid, freeName(world, veteran ? "Veteran" : "Novice"), profession);
    if (veteran) makeVeteran(role);
    finish(role, veteran ? Fixture::Veteran : Fixture::Newcomer);
    return {account, credential, role.id()};
}

}  // namespace server
