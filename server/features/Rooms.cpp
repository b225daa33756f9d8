// Dungeon rooms: up to three players gather in one. Scripted players keep a few open, and accept every invitation.
#include <algorithm>

#include "server/Feature.h"
#include "server/features/News.h"

namespace server {
namespace {

constexpr int kDungeonMode = 2;
constexpr int kPlaces = 3;
// How far a newcomer's level may lie above that of the room's highest member.
constexpr int kLevelRange = 20;
constexpr std::size_t kScriptedRooms = 5;
constexpr int kEnterPush = 2002;
constexpr int kLeavePush = 2003;

/// By id: {"id", "area", "members"}. The first member is the captain.
Json::Value& rooms(World& world) {
    return world.transient("rooms");
}

Json::Value& openRoom(World& world, const Json::Value& area) {
    // The counter is kept apart from the rooms, so the id of a removed room is not given out
    // again.
    auto& lastId = world.transient("lastRoomId");
    increase(lastId);
    return rooms(world)[lastId.asString()] = object({{"id", lastId}, {"area", area["id"]}, {"members", array()}});
}

Json::Value& roomOf(Call& call) {
    const auto id = std::to_string(call.number("roomId"));
    // The check has to come first, because operator[] on a JSON object would add an empty entry
    // under an unknown id.
    require(rooms(call.world).isMember(id), Code::NotFound);
    return rooms(call.world)[id];
}

Json::Value describe(const Role& role) {
    return object({{"n", role.name()}, {"l", role.level()}, {"rtp", role.profession()}});
}

Json::Value membersOf(World& world, const Json::Value& room) {
    auto members = array();
    for (const auto& id : room["members"]) {
        auto& member = members.append(describe(world.role(id.asInt())));
        // The entry is already appended here, so a size of 1 marks the first member, the captain.
        member["ic"] = sizeOf(members) == 1 ? 1 : 0;
        member["rd"] = room["id"];
    }
    return members;
}

void tellMembers(World& world, const Json::Value& room, int push) {
    const auto data = object({{"array", membersOf(world, room)}});
    for (const auto& id : room["members"]) world.role(id.asInt()).push(push, data);
}

bool hasPlace(const Json::Value& room) {
    return sizeOf(room["members"]) < kPlaces;
}

// With a highest level of 30, roles from 30 to 50 pass. Only enterRoom and enterAnyRoom ask this;
// seat does not, so founders and invited scripted players are not held to it.
bool suits(const Json::Value& room, const Role& role) {
    int highest = 0;
    for (const auto& id : room["members"]) highest = std::max(highest, role.world().role(id.asInt()).level());
    return role.level() >= highest && role.level() <= highest + kLevelRange;
}

void leave(Role& role) {
    auto& all = rooms(role.world());
    // getMemberNames returns a copy of the keys, so rooms can be removed inside the loop.
    for (const auto& id : all.getMemberNames()) {
        Json::Value gone;
        const int index = indexOf(all[id]["members"], role.id());
        if (index < 0 || !all[id]["members"].removeIndex(index, &gone)) continue;
        // Sent after the removal, so it goes to those who stay, and the next in line already shows
        // as captain if the first one left.
        tellMembers(role.world(), all[id], kLeavePush);
        if (all[id]["members"].empty()) all.removeMember(id);
    }
}

// A role already in the room keeps its place, and the members are merely told again. For others
// the free place is checked before leave, so a refused role stays in its old room. A newly opened,
// still empty room survives that leave, which deletes a room only after taking the role out of it.
void seat(Role& role, Json::Value& room) {
    if (!contains(room["members"], role.id())) {
        require(hasPlace(room), Code::NotAllowed);
        leave(role);
        room["members"].append(role.id());
    }
    tellMembers(role.world(), room, kEnterPush);
}

const Json::Value& dungeonOf(Call& call) {
    const auto& area = call.tables.row("area", call.number("mapId"));
    require(area["type"] == kDungeonMode, Code::BadRequest);
    require(call.role.level() >= area["openLevel"].asInt(), Code::NeedsLevel);
    return area;
}

void listRooms(Call& call) {
    const auto& area = dungeonOf(call);
    // Scripted rooms are opened only when there is no room in any area, and then all of them for
    // the area asked about.
    if (rooms(call.world).empty()) {
        auto hosts = call.world.scriptedRoles();
        // seat does not look at levels, so hosts too low for this dungeon are dropped here.
        std::erase_if(hosts, [&area](const Role* host) { return host->level() < area["openLevel"].asInt(); });
        hosts.resize(std::min(hosts.size(), kScriptedRooms));
        for (Role* host : hosts) seat(*host, openRoom(call.world, area));
    }
    auto& list = call.data["array"] = array();
    for (const auto& room : rooms(call.world)) {
        if (same(room["area"], area["id"])) list.append(membersOf(call.world, room));
    }
}

void enterRoom(Call& call) {
    auto& room = roomOf(call);
    require(suits(room, call.role), Code::NeedsLevel);
    seat(call.role, room);
    call.data["array"] = membersOf(call.world, room);
}

// Takes the first room that fits and opens a new one if none does. The answer itself carries no
// member list; the role learns who is there from the push that seat sends.
void enterAnyRoom(Call& call) {
    const auto& area = dungeonOf(call);
    for (auto& room : rooms(call.world)) {
        if (same(room["area"], area["id"]) && hasPlace(room) && suits(room, call.role)) return seat(call.role, room);
    }
    seat(call.role, openRoom(call.world, area));
}

void listNearPlayers(Call& call) {
    call.world.keepPace(Pace::NearbyList, call.role.pid());
    auto& list = call.data["array"] = array();
    // Nobody else can be online.
    auto candidates = call.world.scriptedRoles();
    std::ranges::copy(call.world.onlineRoles(), std::back_inserter(candidates));
    // Scripted and online roles come from two lists; sorting by id gives the merged one a fixed
    // order.
    std::ranges::sort(candidates, {}, &Role::id);
    for (const Role* other : candidates) {
        if (other == &call.role || other->number(key::kCity) != call.role.number(key::kCity)) continue;
        auto& entry = list.append(describe(*other));
        entry["pid"] = other->pid();
        entry["s"] = other->number(key::kFightValue);
    }
}

void invite(Call& call) {
    auto& room = roomOf(call);
    require(contains(room["members"], call.role.id()) && hasPlace(room), Code::NotAllowed);
    for (const auto& pid : call.message["array"]) {
        Role* guest = call.world.roleOfPid(pid.asString());
        require(guest, Code::NotFound);
        if (guest->isScripted()) {
            // A scripted guest takes a place at once, so seat checks for room again with each of
            // them. Other guests only get the news with the room's id and hold no place.
            seat(*guest, room);
        } else {
            sendNews(*guest, NewsKind::RoomInvitation, call.role, room["id"].asInt());
        }
    }
}

void join(Registry& registry) {
    registry.action("GetPveRoomsInfo", listRooms);
    registry.action("RoomCreate", [](Call& call) { seat(call.role, openRoom(call.world, dungeonOf(call))); });
    registry.action("RoomEnterPlayer", enterRoom);
    registry.action("RoomQuickEnter", enterAnyRoom);
    // Its "roomId" is the dungeon's id, and a role is in one room at most.
    registry.action("RoomOutPlayer", [](Call& call) { leave(call.role); });
    registry.action("GetNearInvitePlayers", listNearPlayers);
    registry.action("InvitePlayers", invite);
    registry.onDisconnect += [](Role& role, Channel channel) {
        // Losing another channel does not cost the role its seat.
        if (channel == Channel::Main) leave(role);
    };
}

const Feature kRooms{"rooms", join};

}  // namespace
}  // namespace server
