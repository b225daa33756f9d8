// Speaking, in the world and in private, and the scripted players' small talk.
#include "server/Feature.h"
#include "server/features/ChatPoll.h"

namespace server {
namespace {

constexpr int kPrivateChannel = 1;
constexpr int kWorldChannel = 4;
/// In bytes: a hundred characters of any script.
constexpr std::size_t kLongestLine = 400;

/// The sender is the role that made the request, whatever the request says.
Json::Value lineFrom(const Role& speaker, int channel, const Json::Value& text) {
    return object({{"c", channel}, {"m", text}, {"n", speaker.name()}, {"rd", speaker.id()}, {"sf", speaker.pid()}});
}

void whisper(Call& call, const Json::Value& partnerPid, const Json::Value& text) {
    Role* partner = partnerPid.isString() ? call.world.roleOfPid(partnerPid.asString()) : nullptr;
    require(partner && partner->id() != call.role.id(), Code::NotFound);
    auto line = lineFrom(call.role, kPrivateChannel, text);
    if (!partner->isScripted()) deliverChat(*partner, line);
    line["sf"] = partner->pid();
    deliverChat(call.role, line);
    if (!partner->isScripted()) return;
    deliverChat(call.role, lineFrom(*partner, kPrivateChannel, call.world.pick(call.tables.ruleValue("chatAnswers"))));
}

/// There are no guilds or teams to speak to.
void speak(Call& call) {
    call.world.keepPace(Pace::Speech, call.role.pid());
    const auto& content = call.message["content"];
    require(content.isObject() && content["c"].isInt() && content["m"].isString(), Code::BadRequest);
    const auto& text = content["m"];
    require(!text.asString().empty() && text.asString().size() <= kLongestLine && isUtf8(text.asString()),
            Code::BadRequest);
    if (content["c"].asInt() == kPrivateChannel) return whisper(call, content["pt"], text);
    require(content["c"].asInt() == kWorldChannel, Code::NotAllowed);
    broadcastChat(call.world, lineFrom(call.role, kWorldChannel, text));
}

/// By the clock and not the dice, so that it disturbs nobody else's luck.
void chatter(World& world) {
    const int interval = world.tables().rule("chatterSeconds");
    if (world.now() % interval != interval - 1) return;
    const int turn = world.now() / interval;
    const auto speakers = world.scriptedRoles();
    const auto& lines = world.tables().ruleValue("chatter");
    if (speakers.empty()) return;
    broadcastChat(world, lineFrom(*speakers[turn % std::ssize(speakers)], kWorldChannel, lines[turn % sizeOf(lines)]));
}

void join(Registry& registry) {
    registry.action("SpeakMessage", speak, Group::Chat);
    registry.onTick += chatter;
}

const Feature kChat{"chat", join};

}  // namespace
}  // namespace server
