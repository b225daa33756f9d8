// Mail: letters from the game, some with attachments.
#include "server/Calendar.h"
#include "server/Economy.h"
#include "server/Feature.h"

namespace server {
namespace {

constexpr int kUnread = 0;
constexpr int kRead = 1;
constexpr int kFinished = -1;
// Ids start above this: the first mail a role is sent gets 100001.
constexpr int kFirstId = 100000;
constexpr int kAllMails = 1;

/// By mail id.
Json::Value& texts(Role& role) {
    // A mail lives in three places: its entry in the list, its details, and its text here. The
    // last two are keyed by the id as a string, so they stay put when the list shifts.
    return role.books("mail")["texts"];
}

Json::Value& detailsOf(Role& role, int index) {
    return role[key::kMailDetails][role[key::kMails][index]["id"].asString()];
}

/// Sends the rows of "serverMails" that are addressed so.
void sendMails(Role& role, const std::string& addressee) {
    for (const auto& row : role.tables().rows("serverMails")) {
        if (row["to"].asString() != addressee) continue;
        auto& sent = role.books("mail")["sent"];
        // This count is not lowered when a mail is deleted, so an id is not given out twice. With
        // 2 sent before, the next mail is 100003.
        increase(sent);
        const int id = kFirstId + sent.asInt();
        const int days = row["days"].asInt();
        role[key::kMails].append(object({{"id", id}, {"stat", kUnread}}));
        // An "endTime" of 0 means that the mail does not expire; dropExpired passes over it.
        role[key::kMailDetails][std::to_string(id)] =
            object({{"mailTitle", row["title"]},
                    {"source", row["source"]},
                    {"endTime", days > 0 ? role.world().now() + days * kSecondsPerDay : 0},
                    {"material", row["material"]}});
        texts(role)[std::to_string(id)] = row["content"];
    }
}

// The entry is taken out into `mail` first, because its id is needed to erase the details and the
// text. Mails behind it move up one place, so callers that remove several go from the last to the
// first.
void removeMail(Role& role, int index) {
    Json::Value mail;
    role[key::kMails].removeIndex(index, &mail);
    role[key::kMailDetails].removeMember(mail["id"].asString());
    texts(role).removeMember(mail["id"].asString());
}

int stateOf(Role& role, int index) {
    return role[key::kMails][index]["stat"].asInt();
}

// The change is reported as a flat run of index and state: finishing mails 4 and 2 gives [4, -1,
// 2, -1].
void setState(Call& call, int index, int state) {
    call.role[key::kMails][index]["stat"] = state;
    call.data["mailStatChange"].append(index);
    call.data["mailStatChange"].append(state);
}

int chosenIndex(Call& call) {
    return call.numberIn("index", 0, sizeOf(call.role[key::kMails]) - 1);
}

/// Those of the mails that a request means which are finished, or are not; the last first. Refuses when there is none.
std::vector<int> chosenMails(Call& call, bool finished) {
    const bool all = call.number("type") == kAllMails;
    // For a single mail both ends of the loop are the chosen index, so it runs once. For all of
    // three mails it visits 2, 1, 0, and the request's "index" is not read.
    const int first = all ? 0 : chosenIndex(call);
    std::vector<int> indexes;
    for (int index = all ? sizeOf(call.role[key::kMails]) - 1 : first; index >= first; --index) {
        if ((stateOf(call.role, index) == kFinished) == finished) indexes.push_back(index);
    }
    require(!indexes.empty(), finished ? Code::NotAllowed : Code::AlreadyTaken);
    return indexes;
}

/// Only a finished mail can be deleted, so one with nothing to take is finished by reading it.
void openMail(Call& call) {
    const int index = chosenIndex(call);
    // A mail that is read or finished keeps its state when opened again, and no change is reported
    // for it.
    if (stateOf(call.role, index) == kUnread)
        setState(call, index, detailsOf(call.role, index)["material"].empty() ? kFinished : kRead);
    call.data["content"] = texts(call.role)[call.role[key::kMails][index]["id"].asString()];
}

void showText(Call& call) {
    const auto id = std::to_string(call.number("mailId"));
    // Checked first, because the non-const operator[] would add an empty text under an unknown id.
    require(texts(call.role).isMember(id), Code::NotFound);
    call.data["content"] = texts(call.role)[id];
}

// An unread mail can be taken from without being opened, and goes straight from 0 to -1.
void takeAttachments(Call& call) {
    for (const int index : chosenMails(call, false)) {
        reward(call.role, pairList(detailsOf(call.role, index)["material"]));
        setState(call, index, kFinished);
    }
}

void deleteMails(Call& call) {
    // Removing mail 1 before mail 3 would leave index 3 pointing at a different mail, hence the
    // descending order of chosenMails.
    for (const int index : chosenMails(call, true)) removeMail(call.role, index);
}

/// Only between visits, because requests name a mail by its place in the list.
void dropExpired(Role& role) {
    for (int index = sizeOf(role[key::kMails]) - 1; index >= 0; --index) {
        const int endTime = detailsOf(role, index)["endTime"].asInt();
        if (endTime > 0 && endTime <= role.world().now()) removeMail(role, index);
    }
}

void join(Registry& registry) {
    registry.action("MailOpen", openMail);
    registry.action("MailDetailedInfo", showText);
    registry.action("MailGetOut", takeAttachments);
    registry.action("MailDelete", deleteMails);
    registry.onNewRole += [](Role& role) {
        if (!role.isScripted()) sendMails(role, "everyone");
    };
    registry.onFixture += [](Role& role, Fixture fixture) {
        if (fixture == Fixture::Veteran) sendMails(role, "veteran");
    };
    registry.onLogin += dropExpired;
}

const Feature kMail{"mail", join};

}  // namespace
}  // namespace server
