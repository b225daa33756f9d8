#include "server/features/News.h"

#include <algorithm>

#include "server/Feature.h"

namespace server {
namespace {

constexpr int kNewsPush = 2004;
/// From 50 on, the client would put news at the front; it never gets there.
constexpr unsigned kMostNews = 50;
/// A friend request and a few invitations; no one sender may take the reader's whole list.
constexpr long kMostNewsFromOne = 5;

void handleNews(Call& call) {
    const int index = call.number("index");
    Json::Value news;
    require(index >= 0 && call.role[key::kNews].removeIndex(index, &news), Code::StaleNews);
    // The client strikes off a friend request itself, when its dialog closes.
    if (news["t"] != static_cast<int>(NewsKind::FriendRequest)) call.data["index"] = index;
}

void join(Registry& registry) {
    registry.action("HandleNews", handleNews);
}

const Feature kNews{"news", join};

}  // namespace

void sendNews(Role& reader, NewsKind kind, const Role& sender, int subject) {
    Json::Value news;
    news["t"] = static_cast<int>(kind);
    news["n"] = sender.name();
    news["r"] = sender.id();
    news["m"] = subject;
    Json::Value& list = reader[key::kNews];
    // A repeat would only be answered twice. A full list waits for its reader, so that it stays small enough to send
    // at every login and never reaches the length at which the two sides would have to agree on putting news first.
    const bool isRepeat = std::any_of(list.begin(), list.end(), [&](const Json::Value& listed) {
        return listed["t"] == news["t"] && listed["r"] == news["r"] && listed["m"] == news["m"];
    });
    const auto fromSender =
        std::count_if(list.begin(), list.end(), [&](const Json::Value& listed) { return listed["r"] == news["r"]; });
    if (isRepeat || list.size() >= kMostNews || fromSender >= kMostNewsFromOne) return;
    list.append(news);

    Json::Value push;
    push["addNews"] = news;
    reader.push(kNewsPush, push);
}

}  // namespace server
