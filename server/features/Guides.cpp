// Where the story hands the new-player guide on. A quest's row names the guide that follows it, and the moments of it
// that the client is told of, so that the client can choose a guide by itself.
#include <algorithm>
#include <map>

#include "server/Feature.h"

namespace server {
namespace {

/// The sync key that tells the client of each moment of a quest; its value is the quest's id.
const std::map<std::string, std::string, std::less<>> kCues{
    {event::kQuestOffered, "nnbsmi"},
    {event::kQuestAccepted, "rnbsmi"},
    {event::kQuestFinished, "cnbsmi"},
};

void onQuest(Role& role, const Event& event) {
    const auto cue = kCues.find(event.kind);
    if (cue == kCues.end()) return;
    const auto* quest = role.tables().find("quest", event.target);
    if (!quest) return;
    if (std::ranges::find((*quest)["guideCues"], Json::Value(cue->second)) != (*quest)["guideCues"].end()) {
        role.announce(cue->second.c_str(), (*quest)["id"]);
    }
    // The client holds back an NPC's words while a guide waits, so the goal of a quest with a guide lies outside the
    // city: the player comes back into one, and the guide begins there.
    if (event.kind == event::kQuestFinished && quest->isMember("guide")) role[key::kGuideStep] = (*quest)["guide"];
}

void join(Registry& registry) {
    registry.onEvent += onQuest;
}

const Feature kGuides{"guides", join};

}  // namespace
}  // namespace server
