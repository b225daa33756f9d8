#include "server/features/City.h"

#include <algorithm>
#include <random>

#include "server/Feature.h"
#include "server/Wire.h"
#include "server/features/Inbox.h"

namespace server {
namespace {

constexpr int kNoCity = -1;
constexpr std::size_t kLongestPacketText = 1368;  ///< 1024 bytes in base64.
constexpr int kSecondsPerStroll = 10;
constexpr int kStrollReach = 260;
constexpr int kStreetMargin = 220;
constexpr int kRoomForNpc = 140;
constexpr int kKerb = 25;
constexpr int kPauseTicks = 30;
constexpr int kLevelsPerSuit = 20;
constexpr int kLevelsPerSpiritStage = 11;

Json::Value& sceneOf(Role& role) {
    return role.world().transient("scenes")[std::to_string(role.id())];
}

struct Spot {
    int x;
    int y;
};

/// Where a scripted player heads in one stroll. It follows from the clock alone, so every client sees the same walk.
/// Each keeps to its own stretch, about `haunt` (0 to 1) of the way along the street.
Spot strollTarget(const Role& walker, double haunt, int stroll) {
    const auto& city = walker.tables().row("cityDesc", walker.number(key::kCity), "cityId");
    const auto& ground = walker.tables().row("bgDesc", city["bgId"], "bgId");
    const int left = city["canWalkLeft"].asInt() + kStreetMargin;
    const int right = std::max(left, city["canWalkRight"].asInt() - kStreetMargin);
    const int low = std::min(ground["canWalkBottom"].asInt(), ground["canWalkTop"].asInt()) + kKerb;
    const int high = std::max(ground["canWalkBottom"].asInt(), ground["canWalkTop"].asInt()) - kKerb;

    const auto between = [](std::initializer_list<int> key, int from, int to) {
        std::seed_seq seed(key);
        std::minstd_rand generator(seed);
        return std::uniform_int_distribution(from, std::max(from, to))(generator);
    };
    const int home = left + static_cast<int>((right - left) * haunt);
    int x = home + between({walker.id(), stroll, 0}, -kStrollReach, kStrollReach);
    // Whoever rests in front of an NPC takes the taps meant for it.
    for (const auto& npc : city["npc"]) {
        const int npcX = npc["posX"].asInt();
        if (std::abs(x - npcX) < kRoomForNpc) x = npcX + (x < npcX ? -kRoomForNpc : kRoomForNpc);
    }
    return {std::clamp(x, left, right), between({walker.id(), stroll, 1}, low, high)};
}

std::string strollPacket(const Role& walker, double haunt) {
    // Offset by the id, so that they do not all set off together.
    const int stroll = (walker.world().now() + walker.id() * 3) / kSecondsPerStroll;
    const auto from = strollTarget(walker, haunt, stroll - 1);
    const auto to = strollTarget(walker, haunt, stroll);
    return encodeCityPacket({
        .roleId = walker.id(),
        .pid = walker.pid(),
        .name = walker.name(),
        .title = walker.number(key::kTitle),
        .profession = walker.profession(),
        .fashion = walker.number(key::kFashion),
        .level = walker.level(),
        .spirit = walker.number(key::kSpiritShown) ? std::max(0, walker.number(key::kSpiritStage)) : 0,
        .weapon = std::max(0, walker.number(key::kWeaponStage)),
        .x = from.x,
        .y = from.y,
        .facesLeft = to.x < from.x,
        .commands = {{CityCommand::Move, to.x * 1000 + to.y}, {CityCommand::Stand, kPauseTicks}},
    });
}

void relaySteps(Call& call) {
    const int scene = call.number("scene");
    const auto sent = call.text("info");
    require(sent.size() <= kLongestPacketText && cityPacketRole(sent) == call.role.id(), Code::BadRequest);
    // The client writes its own pid and name in; others are shown the role's, whatever was written.
    const auto packet = restampCityPacket(sent, call.role.pid(), call.role.name());
    require(packet.has_value(), Code::BadRequest);
    const auto& scenes = call.world.transient("scenes");
    for (const int other : call.world.playedRoleIds()) {
        if (other != call.role.id() && scenes[std::to_string(other)] == scene) {
            Inbox(call.world, other, "steps").add(object({{"m", *packet}}));
        }
    }
    showCity(call.role, scene);
}

/// A city is open from the start or once its "lastArea", the last of the city before, is passed.
void changeCity(Call& call) {
    const auto& city = call.tables.row("cityDesc", call.number("scene"), "cityId");
    const bool isFirst = &city == &call.tables.rows("cityDesc")[0];
    require(isFirst || call.role.record()[key::kStoryMissions][city["lastArea"].asString()]["s"].asInt() > 0,
            Code::NotAllowed);
    call.role[key::kCity] = city["cityId"];
}

/// The higher a scripted player's level, the finer it looks.
void dressWalker(Role& role, Fixture fixture) {
    if (fixture != Fixture::Scripted) return;
    const auto earned = [&](const char* table, int levelsEach) -> const Json::Value& {
        const auto& rows = role.tables().rows(table);
        return rows[std::min(role.level() / levelsEach, sizeOf(rows) - 1)];
    };
    role[key::kFashion] = earned("fashions", kLevelsPerSuit)["id"];
    if (role.level() < kLevelsPerSpiritStage) return;
    role[key::kSpiritStage] = earned("god", kLevelsPerSpiritStage)["evolutionLevel"];
    role[key::kSpiritShown] = 1;
}

void join(Registry& registry) {
    registry.action("UpdateMessage", relaySteps, Group::Chat);
    registry.action("ChangeScene", changeCity);
    registry.onFixture += dressWalker;
    registry.onLogin += [](Role& role) {
        sceneOf(role) = role[key::kCity];
        Inbox(role, "steps").takeAll();
    };
}

const Feature kCity{"city", join};

}  // namespace

void showCity(Role& role, int scene) {
    auto packets = Inbox(role, "steps").takeAll();
    // What was gathered for another city would put strangers into this one.
    if (std::exchange(sceneOf(role), scene) != scene) packets.clear();
    if (scene == kNoCity) return;
    auto walkers = role.world().scriptedRoles();
    std::erase_if(walkers, [scene](const Role* walker) { return walker->number(key::kCity) != scene; });
    for (double place = 0.5; const auto* walker : walkers) {
        packets.append(object({{"m", strollPacket(*walker, place++ / static_cast<double>(walkers.size()))}}));
    }
    if (!packets.empty()) role.announce("py", packets);
}

}  // namespace server
