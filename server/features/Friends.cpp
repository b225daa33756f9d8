// Friends, the blacklist and the money tree. A friendship is mutual; scripted players accept at once.
#include <algorithm>

#include "server/Economy.h"
#include "server/Feature.h"
#include "server/features/News.h"

namespace server {
namespace {

// Worked out by countWater() from the list of watered trees; changing it elsewhere would not last.
constexpr auto kWaterLeft = "ow";
constexpr auto kGrowth = "g";
// Counts waterings by others since the role last looked at its records.
constexpr auto kNewRecords = "f";
constexpr auto kWateredOwn = "w";
constexpr int kBlacklistLimit = 30;
constexpr int kRecordsKept = 20;

/// The ids of those who have asked to be the role's friend.
Json::Value& suitors(Role& role) {
    return role.books("friends")["suitors"];
}

/// The ids of those whose trees the role has watered today.
Json::Value& watered(Role& role) {
    return role.books("friends")["watered"];
}

// Tells whether the id was there, so callers can use it as a check and a removal in one. Without
// it the list stays as it is.
bool strike(Json::Value& ids, int id) {
    const int index = indexOf(ids, id);
    Json::Value removed;
    return index >= 0 && ids.removeIndex(index, &removed);
}

Role& otherRole(Call& call) {
    Role& other = call.world.role(call.number("rid"));
    require(other.id() != call.role.id(), Code::NotAllowed);
    return other;
}

// Looks from one side only: the role's own lists, and the limit of its VIP level. A mutual
// friendship needs a second call with the two exchanged.
void requireBefriendable(Role& role, Role& other) {
    require(!contains(role[key::kFriends], other.id()) && !contains(role[key::kBlocked], other.id()), Code::NotAllowed);
    require(sizeOf(role[key::kFriends]) < role.vip()["friendNum"].asInt(), Code::FriendListFull);
}

/// Scripted players keep no list, and so have room for everybody.
void befriend(Role& role, Role& other) {
    requireBefriendable(role, other);
    role[key::kFriends].append(other.id());
    if (other.isScripted()) return;
    requireBefriendable(other, role);
    other[key::kFriends].append(role.id());
}

// Does nothing for those who are not friends, which lets block() call it without asking.
void unfriend(Role& role, Role& other) {
    strike(role[key::kFriends], other.id());
    strike(other[key::kFriends], role.id());
}

bool hasTree(const Role& role) {
    return role.level() >= role.tables().config("friendPointOpen").asInt();
}

int ripeGrowth(const Role& role) {
    return role.tables().config("friendPointTop").asInt();
}

// A tree can be watered while it is unripe, and once a day by the same role. The role's own tree
// follows the same rule.
bool canWater(Role& role, const Role& owner) {
    return hasTree(owner) && owner.number(kGrowth) < ripeGrowth(owner) && !contains(watered(role), owner.id());
}

void growTree(Role& owner, const Role& gardener) {
    if (owner.isScripted()) return;  // Nobody would harvest it.
    // Growth stops at ripe: with 100 as the top, a watering worth 10 takes 95 to 100, not to 105.
    owner[kGrowth] = std::min(ripeGrowth(owner), owner.number(kGrowth) + owner.tables().rule("treeGrowthPerWatering"));
    // Watering one's own tree is recorded too, but is no news to its owner.
    if (gardener.id() != owner.id()) increase(owner[kNewRecords]);
    auto& records = owner.books("friends")["records"];
    // The newest record goes first, so that cutting the list to its limit drops the oldest.
    records.insert(0, object({{"t", owner.world().now()}, {"n", gardener.name()}}));
    if (sizeOf(records) > kRecordsKept) records.resize(kRecordsKept);
}

void list(Call& call) {
    // Both lists have the same entries; just the name under which the client finds them differs.
    for (const auto& [ids, name] : {std::pair{key::kFriends, "friendArray"}, {key::kBlocked, "blackArray"}}) {
        auto& entries = call.data[name] = array();
        for (const auto& id : call.role[ids]) {
            const Role& other = call.world.role(id.asInt());
            entries.append(object({{"r", other.id()},
                                   {"n", other.name()},
                                   {"pid", other.pid()},
                                   {"rtp", other.profession()},
                                   {"l", other.level()},
                                   {"ol", other.isOnline() ? 1 : 0},
                                   {"f", canWater(call.role, other) ? 1 : 0}}));
        }
    }
}

void add(Call& call) {
    Role& other = otherRole(call);
    if (other.isScripted()) return befriend(call.role, other);
    requireBefriendable(call.role, other);
    // Someone who is blocked is not told so.
    if (contains(other[key::kBlocked], call.role.id())) return;
    // Asking again sends the news again, but the id is kept once, so a single acceptance uses up
    // the request.
    if (!contains(suitors(other), call.role.id())) suitors(other).append(call.role.id());
    sendNews(other, NewsKind::FriendRequest, call.role);
}

void accept(Call& call) {
    Role& other = otherRole(call);
    // The request is struck off as it is answered, so a second acceptance, or one that nobody
    // asked for, is stale.
    require(strike(suitors(call.role), other.id()), Code::StaleNews);
    befriend(call.role, other);
}

void block(Call& call) {
    Role& other = otherRole(call);
    auto& blocked = call.role[key::kBlocked];
    require(!contains(blocked, other.id()), Code::NotAllowed);
    require(sizeOf(blocked) < kBlacklistLimit, Code::BlacklistFull);
    blocked.append(other.id());
    // Blocking ends a friendship on both sides, so an id is never in a role's friends and
    // blacklist at once.
    unfriend(call.role, other);
}

void forget(Call& call) {
    Role& other = otherRole(call);
    // Serves both lists. An id on the blacklist is just taken off it; the friendship does not come
    // back.
    if (strike(call.role[key::kBlocked], other.id())) return;
    require(contains(call.role[key::kFriends], other.id()), Code::NotFound);
    unfriend(call.role, other);
}

void water(Call& call) {
    Role& owner = call.world.role(call.number("rid"));
    const bool own = owner.id() == call.role.id();
    require(hasTree(call.role), Code::NeedsLevel);
    // One's own tree needs no friendship. canWater() also checks that the owner's level is high
    // enough for a tree.
    require((own || contains(call.role[key::kFriends], owner.id())) && canWater(call.role, owner), Code::NotAllowed);
    // The VIP level sets how many trees a day, and one's own counts among them.
    require(sizeOf(watered(call.role)) < call.role.vip()["friendPointTime"].asInt(), Code::NoWaterLeft);
    watered(call.role).append(owner.id());
    growTree(owner, call.role);
    call.role.emit({"treeWatered", {}});

    // "flag" 0 keeps the client's rows as they are; a negative "coinChange" shows no notice.
    call.data["flag"] = own ? 1 : 0;
    call.data["coinChange"] = own ? -1 : call.tables.rule("wateringGold");
    if (own) return;
    grant(call.role, kGold, call.tables.rule("wateringGold"));
    // A scripted friend waters back at once, unless the role's tree is ripe already. This uses
    // nothing of the role's own allowance.
    if (owner.isScripted() && call.role.number(kGrowth) < ripeGrowth(call.role)) growTree(call.role, owner);
}

void harvest(Call& call) {
    require(call.role.number(kGrowth) >= ripeGrowth(call.role), Code::NotAllowed);
    call.role[kGrowth] = 0;
    // The yield grows with the level at harvest: at 100 gold per level, a role of level 30
    // receives 3000.
    reward(call.role, {{kGold, call.role.level() * call.tables.rule("harvestGoldPerLevel")}});
}

void showRecords(Call& call) {
    const auto& records = call.role.books("friends")["records"];
    call.data["array"] = records.isNull() ? array() : records;
    // Having seen the records, the role has no new ones; the records themselves stay.
    call.role[kNewRecords] = 0;
}

void countWater(Role& role) {
    // Held at 0 in case the VIP row allows fewer waterings than were already made today.
    role[kWaterLeft] = std::max(0, role.vip()["friendPointTime"].asInt() - sizeOf(watered(role)));
    role[kWateredOwn] = contains(watered(role), role.id()) ? 1 : 0;
}

/// The veteran's tree is one watering short of ripe.
void furnish(Role& role, Fixture fixture) {
    if (fixture != Fixture::Veteran) return;
    for (Role* other : role.world().scriptedRoles()) {
        // Ends at the wanted number of friends, or earlier when the scripted players run out.
        if (sizeOf(role[key::kFriends]) == role.tables().rule("veteranFriends")) break;
        befriend(role, *other);
        growTree(role, *other);
    }
    // Replaces the growth that the waterings above gave. They are there for the records they
    // leave.
    role[kGrowth] = ripeGrowth(role) - role.tables().rule("treeGrowthPerWatering");
}

void join(Registry& registry) {
    registry.action("GetFriendsInfo", list);
    registry.action("FriendAdd", add);
    registry.action("FriendAccept", accept);
    registry.action("FriendToBlack", block);
    registry.action("FriendDelete", forget);
    registry.action("FriendWater", water);
    registry.action("FriendCollect", harvest);
    registry.action("FriendGetRecord", showRecords);
    registry.onNewDay += [](Role& role) {
        // Emptied before countWater(), which would otherwise count yesterday's trees.
        watered(role) = array();
        countWater(role);
    };
    registry.onChanged += countWater;
    registry.onFixture += furnish;
}

const Feature kFriendsFeature{"friends", join};

}  // namespace
}  // namespace server
