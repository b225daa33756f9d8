/*
 * Chat lines wait in a "chat" inbox per role until that role's client polls. deliverChat() fills
 * one inbox and broadcastChat() those of all played roles; poll() empties the caller's and sends
 * the lines on. The same poll reports which city the client shows, so showCity() can answer with
 * the steps of others.
 */
#include "server/features/ChatPoll.h"

#include <algorithm>

#include "server/Feature.h"
#include "server/features/City.h"
#include "server/features/Inbox.h"

namespace server {
namespace {

constexpr int kMarqueeChannel = 5;
constexpr int kMostRepeats = 5;
constexpr std::size_t kLongestMarquee = 512;

/// "ay" goes with every poll, even empty, and with nothing else: it is what clears the client's list of new lines.
void poll(Call& call) {
    call.role.announce("ay", Inbox(call.role, "chat").takeAll());
    showCity(call.role, call.number("scene"));
}

// Name, id and pid come from the role and not from the request.
void forwardMarquee(Call& call) {
    call.world.keepPace(Pace::Marquee, call.role.pid());
    const auto& content = call.message["content"];
    require(content.isObject() && content["m"].isString() && content["m"].asString().size() <= kLongestMarquee &&
                isUtf8(content["m"].asString()),
            Code::BadRequest);
    // The repeats are forced into 1 to 5: a missing "i" reads as 0 and becomes 1, and 9 becomes 5.
    broadcastChat(call.world, object({{"c", kMarqueeChannel},
                                      {"m", content["m"]},
                                      {"i", std::clamp(content["i"].asInt(), 1, kMostRepeats)},
                                      {"n", call.role.name()},
                                      {"rd", call.role.id()},
                                      {"sf", call.role.pid()}}));
}

void join(Registry& registry) {
    registry.action("ReceiveMessage", poll, Group::Chat);
    registry.action("ForwardMarquee", forwardMarquee, Group::Chat);
}

const Feature kChatPoll{"chat poll", join};

}  // namespace

void deliverChat(Role& listener, const Json::Value& line) {
    Inbox(listener, "chat").add(line);
}

void broadcastChat(World& world, const Json::Value& line) {
    for (const int listener : world.playedRoleIds()) Inbox(world, listener, "chat").add(line);
}

}  // namespace server
