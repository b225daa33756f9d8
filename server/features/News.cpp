#include "server/features/News.h"

#include "server/Feature.h"

namespace server {
namespace {

constexpr int kNewsPush = 2004;
/// From this length on, the client puts news at the front; both sides must agree on the indexes.
constexpr unsigned kLongList = 50;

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
    list.insert(list.size() >= kLongList ? 0 : list.size(), news);

    Json::Value push;
    push["addNews"] = news;
    reader.push(kNewsPush, push);
}

}  // namespace server
