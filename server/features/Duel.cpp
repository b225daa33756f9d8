// The real-time duel: pairs those who ask for one, in the order they come, and relays their commands frame by frame.
// Whoever waits too long meets a scripted player. When one side leaves, the other's frames are simply never answered.
#include "server/Feature.h"
#include "server/Fighter.h"

namespace server {
namespace {

constexpr int kCommandMessage = 201;
constexpr int kOpeningMessage = 203;
constexpr int kSecondsUntilSparring = 10;

// The commands that a sparring partner uses, as the client numbers them.
constexpr int kGoLeft = 23;
constexpr int kAttack = 30;
constexpr int kStand = 24;

/// {"role", "since"}, or null.
Json::Value& waiter(World& world) {
    return world.transient("duelWaiter");
}

/// {"peer", "frame", "held"}: the frame that is due, and the command for it once that has come. Null outside a duel.
Json::Value& seat(Role& role) {
    return role.world().transient("duelSeats")[std::to_string(role.id())];
}

/// Null when nobody waits, or they have hung up.
Role* waitingRole(World& world) {
    Role* role = waiter(world).isNull() ? nullptr : world.findRole(waiter(world)["role"].asInt());
    return role && world.isConnected(*role, Channel::Duel) ? role : nullptr;
}

void pushToBoth(Role& one, Role& other, int message, const Json::Value& list) {
    for (Role* role : {&one, &other}) role->push(message, object({{"array", list}}), Channel::Duel);
}

/// The fighters come from the records: the "info" that a client offers could claim any strength.
void begin(Role& left, Role& right) {
    waiter(left.world()) = Json::Value();
    seat(left) = object({{"peer", right.id()}, {"frame", 0}});
    seat(right) = object({{"peer", left.id()}, {"frame", 0}});
    pushToBoth(left, right, kOpeningMessage,
               array({fighterObject(left, Camp::Left), fighterObject(right, Camp::Right)}));
}

void askForDuel(Call& call) {
    seat(call.role) = Json::Value();
    if (Role* first = waitingRole(call.world); first && first != &call.role) return begin(*first, call.role);
    waiter(call.world) = object({{"role", call.role.id()}, {"since", call.world.now()}});
}

void sendSparringPartner(World& world) {
    Role* role = waitingRole(world);
    if (!role || world.now() < waiter(world)["since"].asInt() + kSecondsUntilSparring) return;
    if (const auto partners = world.scriptedRoles(); !partners.empty()) begin(*role, *partners.front());
}

/// It cannot see the fight: it walks towards the middle, then swings and rests by turns.
int sparringCommand(int frame) {
    constexpr int kWalkFrames = 90;
    constexpr int kBoutFrames = 45;
    if (frame < kWalkFrames) return kGoLeft;
    return frame / kBoutFrames % 2 == 0 ? kAttack : kStand;
}

Json::Value commandOf(const Role& role, int command, int frame) {
    return object({{"rid", role.id()}, {"cmd", command}, {"frame", frame}});
}

/// A client ticks as soon as its own command is back, so neither goes out until both are here.
void relayCommand(Call& call) {
    auto& mine = seat(call.role);
    const auto& sent = call.message["frame"];
    require(mine.isObject() && sent.isObject() && sent["cmd"].isInt() && same(sent["frame"], mine["frame"]),
            Code::BadRequest);
    const int frame = mine["frame"].asInt();
    Role& peer = call.world.role(mine["peer"].asInt());
    auto& theirs = seat(peer);
    mine["held"] = commandOf(call.role, sent["cmd"].asInt(), frame);
    if (peer.isScripted()) {
        theirs["held"] = commandOf(peer, sparringCommand(frame), frame);
    } else if (theirs["peer"] != call.role.id() || !theirs.isMember("held")) {
        return;
    }
    pushToBoth(call.role, peer, kCommandMessage, array({theirs["held"], mine["held"]}));
    for (auto* side : {&mine, &theirs}) {
        side->removeMember("held");
        (*side)["frame"] = frame + 1;
    }
}

void join(Registry& registry) {
    registry.frame(Channel::Duel, kOpeningMessage, askForDuel);
    registry.frame(Channel::Duel, kCommandMessage, relayCommand);
    registry.onTick += sendSparringPartner;
}

const Feature kDuel{"duel", join};

}  // namespace
}  // namespace server
