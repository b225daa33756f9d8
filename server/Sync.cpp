#include "server/Sync.h"

#include <functional>
#include <map>

#include "server/Json.h"
#include "server/Keys.h"

namespace server {
namespace {

/// One member of the record that differs.
struct Change {
    const Json::Value& before;
    const Json::Value& after;
    const Json::Value& record;  ///< The whole record, afterwards.
    Json::Value& sync;

    void addPair(const char* syncKey, const Json::Value& first, const Json::Value& second) const {
        sync[syncKey].append(first);
        sync[syncKey].append(second);
    }
};

using Rule = std::function<void(const Change&)>;

void loginOnly(const Change&) {}

/// A list of fixed length, as [index, value, ...].
Rule slots(const char* syncKey) {
    return [=](const Change& change) {
        for (int i = 0; i < sizeOf(change.after); ++i) {
            if (!same(change.before[i], change.after[i])) change.addPair(syncKey, i, change.after[i]);
        }
    };
}

/// A map that only grows, as the members that changed.
Rule members(const char* syncKey) {
    return [=](const Change& change) {
        for (const auto& name : change.after.getMemberNames()) {
            if (!same(change.before[name], change.after[name])) change.sync[syncKey][name] = change.after[name];
        }
    };
}

/// Cards and pieces, which are kept by number.
Rule numbered(const char* added, const char* changed, const char* removed) {
    return [=](const Change& change) {
        for (const auto& number : change.after.getMemberNames()) {
            if (same(change.before[number], change.after[number])) continue;
            change.addPair(change.before.isMember(number) ? changed : added, std::stoi(number), change.after[number]);
        }
        for (const auto& number : change.before.getMemberNames()) {
            if (!change.after.isMember(number)) change.sync[removed].append(std::stoi(number));
        }
    };
}

void items(const Change& change) {
    const auto addRises = [&](const char* syncKey, const Json::Value& from, const Json::Value& to) {
        for (const auto& code : to.getMemberNames()) {
            if (const int rise = to[code].asInt() - from[code].asInt(); rise > 0) change.addPair(syncKey, code, rise);
        }
    };
    addRises("addMaterials", change.before, change.after);
    addRises("removeMaterials", change.after, change.before);
}

/// The client celebrates every stone in "magicStoneChange", so an emptied list goes whole.
void magicStones(const Change& change) {
    for (int i = 0; i < sizeOf(change.after); ++i) {
        if (change.after[i].asString().empty() && !change.before[i].asString().empty()) {
            change.sync[key::kMagicStones] = change.after;
            return;
        }
    }
    slots("magicStoneChange")(change);
}

/// The client only ever overwrites counts, so one that is gone must be sent as 0.
void shopCounts(const Change& change) {
    auto& counts = change.sync["sb"] = change.after;
    for (const auto& shelf : change.before.getMemberNames()) {
        for (const auto& good : change.before[shelf].getMemberNames())
            counts[shelf][good] = counts[shelf][good].asInt();
    }
}

/// The client appends the new mails first, then reads positions in that longer list, then removes.
void mails(const Change& change) {
    constexpr int kRemoved = -1;
    std::map<std::string, const Json::Value*> unmatched;
    for (const auto& mail : change.after) unmatched[mail["id"].asString()] = &mail;

    int position = 0;
    for (const auto& mail : change.before) {
        const auto kept = unmatched.extract(mail["id"].asString());
        if (!kept || !same(mail, *kept.mapped())) {
            change.addPair("mailChange", position, kept ? *kept.mapped() : Json::Value(kRemoved));
        }
        ++position;
    }
    for (const auto& [id, mail] : unmatched) {
        change.sync["mailInfoChange"][id] = change.record[key::kMailDetails][id];
        change.addPair("mailChange", position++, *mail);
    }
}

/// Only the experience makes the client redraw its badge.
void vipLevel(const Change& change) {
    for (const char* member : {key::kVipLevel, key::kVipExperience}) change.sync[member] = change.record[member];
}

/// A member without a rule is sent whole, under its own key.
const std::map<std::string, Rule> kRules{
    {key::kItems, items},
    {key::kEquips, numbered("addEquips", "equipsChange", "removeEquips")},
    {key::kCards, numbered("addSkills", "skillsChange", "removeSkills")},
    {key::kWornEquips, slots("earrayChange")},
    {key::kCardSlots, slots("skillsUseChange")},
    {key::kModules, slots("modularChange")},
    {key::kMagicStones, magicStones},
    {key::kStoryMissions, members("psChange")},
    {key::kTrialMissions, members("pssecChange")},
    {key::kSealMissions, members("psthChange")},
    {"sus", members("susChange")},
    {"sb", shopCounts},
    {key::kMails, mails},
    {key::kVipLevel, vipLevel},
    {key::kMailDetails, loginOnly},
    {key::kNews, loginOnly},  // The sync can only append; news travels by push 2004.
    {key::kCity, loginOnly},
    {key::kBodyLevels, loginOnly},
    {key::kFateBagSize, loginOnly},
    {"tb", loginOnly},
    {"ni", loginOnly},
    {"lc", loginOnly},
    {"ln", loginOnly},
};

}  // namespace

Json::Value syncBetween(const Json::Value& before, const Json::Value& after) {
    Json::Value sync;
    for (const auto& name : after.getMemberNames()) {
        if (same(before[name], after[name])) continue;
        if (const auto rule = kRules.find(name); rule != kRules.end()) {
            rule->second({before[name], after[name], after, sync});
        } else {
            sync[name] = after[name];
        }
    }
    return sync;
}

void mergeSync(Json::Value& sync, const Json::Value& more) {
    for (const auto& name : more.getMemberNames()) {
        auto& held = sync[name];
        const auto& added = more[name];
        if (held.isArray() && added.isArray()) {
            for (const auto& element : added) held.append(element);
        } else if (held.isObject() && added.isObject()) {
            for (const auto& code : added.getMemberNames()) {
                held[code] = added[code].isInt() ? Json::Value(held[code].asInt() + added[code].asInt()) : added[code];
            }
        } else {
            held = added;
        }
    }
}

}  // namespace server
