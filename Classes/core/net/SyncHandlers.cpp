/*
 * Applies single keys of a server sync to the role and tells the rest of the game. A handler gets
 * a Change, which refers to the role and the JSON rather than owning them, and typically stores
 * the value first and posts its notification afterwards, so that listeners find the new state.
 * Where the old value decides whether something is announced, it is taken out with std::exchange
 * in the same step as the store. Flat pair lists go through one bounds-checked helper. Tasks, mail
 * details and the city are handed on to their own classes, and the city handlers for the player's
 * own figure read fields of the role, which must therefore be stored before they run.
 */
#include "core/net/SyncHandlers.h"

#include <algorithm>
#include <span>

#include "core/net/KAAction.h"
#include "core/net/ReplySync.h"
#include "core/player/BackpackManager.h"
#include "core/player/CardManager.h"
#include "core/player/RoleFields.h"
#include "core/player/RoleProfile.h"
#include "core/player/TaskManager.h"
#include "core/util/MathUtil.h"
#include "core/util/StringUtil.h"
#include "core/util/TimeManager.h"
#include "data/JsonUtil.h"
#include "data/RewardTables.h"
#include "engine/base/Notifications.h"
#include "ui/kit/WeakTips.h"
#include "world/city/BaseCity.h"
#include "world/city/CityRoleEntity.h"
#include "world/city/PathfindManager.h"

namespace kx::SyncHandlers {
namespace {

using namespace JsonUtil;
using RoleFields::Difficulties;

// Both leave ignoresSameAmount false, so a sync that repeats the present amount still counts as a
// change and uses up giftBoardState.
constexpr Currency kFreeStamina{&RoleProfile::freeRestState, 65};
constexpr Currency kExperience{&RoleProfile::exp, 67};

constexpr int kLongestUnannouncedStreak = 5;
/// The state of a module that has just opened and is to be shown off.
constexpr int kModuleFreshlyOpened = 2;
/// The count comes from another player's request; no honest marquee is near it.
constexpr int kMostTickerRepeats = 100;

struct GuideTrigger {
    int cause;
    int guideId;
};
constexpr GuideTrigger kGuidesByModule[] = {{0, 16}, {3, 15}, {35, 4}};
constexpr GuideTrigger kGuidesByQuest[] = {{10020, 8}, {10030, 24}, {10040, 27}};

// Returns the guide of the first matching row, or `otherwise` when there is none. The callers
// differ there: modules passes the present guide and so keeps it, guideOfQuest passes 0.
int guideFor(std::span<const GuideTrigger> triggers, int cause, int otherwise) {
    const auto trigger = std::ranges::find(triggers, cause, &GuideTrigger::cause);
    return trigger == triggers.end() ? otherwise : trigger->guideId;
}

/// What happens when a clock of the server runs out.
struct Expiry {
    // Compared with the "ty" of an entry in expiredClocks.
    std::string_view clock;
    std::string_view notification;
    // Null posts the notification with an empty payload.
    const char* text = nullptr;
    // The role's flag to set before posting; null for a clock that sets none.
    bool RoleProfile::*dot = nullptr;
};
constexpr Expiry kExpiries[] = {
    {"onlineEndTime", "lingjiang_true", "lingjiang_true", &RoleProfile::rewardTip},
    {"coinFreeTime", "chouka_true", "chouka_true", &RoleProfile::drawTip},
    {"moneyFreeTime", "chouka_true", "chouka_true", &RoleProfile::drawTip},
    {"pveChangeTime", "GetFreePhysical"},
    {"ladderNextTime", "GetRecoveryLadder"},
    {"getFreePveRestTime", "activity", "huodong_true"},
    {"freePveRestOverTime", "activity", "huodong_false"},
};

// Listeners tell the two cases apart by the payload: 1 when the condition holds, empty when it
// does not.
Payload markerIf(bool condition) {
    return condition ? Payload(1) : Payload();
}

/// Calls `patch(index, value)` for each pair of a flat list whose index lies within `list`.
template <class List, class Patch>
void forEachIndexed(const Json::Value& pairs, const List& list, Patch patch) {
    forEachPair(pairs, [&](const Json::Value& position, const Json::Value& value) {
        // An index outside the list is skipped, so a sync can't make the list grow. With 6
        // entries, 0 to 5 are patched, while -1 and 6 are dropped.
        const int index = asInt(position);
        if (index >= 0 && index < std::ssize(list)) patch(index, value);
    });
}

// Entries that the sync does not name keep their numbers.
void patchNumbers(std::vector<int>& numbers, const Json::Value& pairs) {
    forEachIndexed(pairs, numbers, [&](int index, const Json::Value& value) { numbers[index] = asInt(value); });
}

/// Fashions, whose codes begin with "S", carry no level; other codes may, after an underscore.
bool isFashion(const std::string& code) {
    return code.starts_with('S');
}

sNewAddItem newItemOf(const std::string& code, int count) {
    if (isFashion(code)) return {.level = 0, .count = count, .code = code};
    // "1001_3" becomes code "1001" with level 3, and plain "1001" gets level 0. A fashion has
    // returned above with its code whole, even if it contains an underscore.
    const std::vector<std::string> parts = StringUtil::split(code, "_");
    return {.level = parts.size() > 1 ? StringUtil::strToInt(parts[1]) : 0, .count = count, .code = parts[0]};
}

}  // namespace

void postSuccess(std::string_view name) {
    postNotification(name, ResponseData::create(ResultCode::kSuccess, name));
}

// Currencies and strength.

bool Currency::store(const Change& change) const {
    // The new amount is in place before the gain is worked out. The subtraction runs in 64 bits
    // because the distance between two ints may not fit an int; saturate brings it back into
    // range.
    const int before = std::exchange(change.role.*amount, asInt(change.value));
    const int gain = MathUtil::saturate(int64_t{change.role.*amount} - before);
    // Leaves before giftBoardState is touched, so a screen's request for the announcement stays
    // pending until a real change comes.
    if (ignoresSameAmount && gain == 0) return false;
    // Reading the flag also clears it: one request gives one prompt.
    if (std::exchange(change.role.giftBoardState, false))
        WeakTipEnum::showPromptWithRetCode(gainPrompt, {{"Num", gain}});
    return true;
}

void Currency::operator()(const Change& change) const {
    if (store(change)) postSuccess("coinChange");
}

// Uses store directly, so no "coinChange" is posted for this key.
void freeStamina(const Change& change) {
    kFreeStamina.store(change);
}

void experience(const Change& change) {
    // The level has to be read before the store, since the comparison below is what detects a
    // level-up.
    const int levelBefore = change.role.level();
    kExperience.store(change);
    if (change.role.level() != levelBefore) {
        if (BaseCity* city = currentCity()) city->showLevelUp(*city->ownRole(), change.role.level());
        // The level decides which stones count as ready to use, so the item hints are worked out
        // again. This must follow the store, because the bag reads the level from the role.
        BackpackManager::getInstance().updateBetterItem();
        CardManager::getInstance().updateBetterCard();
        postNotification("isWuqiUp");
    }
    postSuccess("coinChange");
}

void fightValue(const Change& change) {
    RoleProfile& role = change.role;
    const int before = std::exchange(role.fightValue, asInt(change.value));
    const bool rose = role.fightValue > before;
    // Going from 1000 to 1250 gives a gain of 250. When the value falls or stays the same, the
    // earlier gain is left standing and the notification carries no marker.
    if (rose) role.fightValueGain = MathUtil::saturate(int64_t{role.fightValue} - before);
    postNotification("FightValueChange", markerIf(rose));
}

// The ladder.

void ladderScore(const Change& change) {
    const int before = std::exchange(change.role.ladderScore, asInt(change.value));
    // Grades are compared, not scores: a higher score within the same grade posts nothing, and
    // neither does a drop to a lower grade.
    if (TianTiDescLib::GetGrow(change.role.ladderScore) > TianTiDescLib::GetGrow(before)) {
        postNotification("PaomaDeng", MarqueeKind::kLadderGrade);
    }
}

void ladderRank(const Change& change) {
    const int before = std::exchange(change.role.ladderRank, asInt(change.value));
    // Moving from rank 3 to 1 is announced; a sync that repeats rank 1 is not.
    if (change.role.ladderRank == 1 && before != 1) postNotification("PaomaDeng", MarqueeKind::kLadderTop);
}

void ladderWinStreak(const Change& change) {
    change.role.ladderWinStreak = asInt(change.value);
    // A streak of 5 is still quiet and 6 is the first to be announced. Every sync above the limit
    // posts again, even with an unchanged streak.
    if (change.role.ladderWinStreak > kLongestUnannouncedStreak) postNotification("PaomaDeng", MarqueeKind::kWinStreak);
}

void ladderRecords(const Change& change) {
    // Anything but an array leaves the old records alone, whereas an empty array clears them
    // without a notification.
    if (!change.value.isArray()) return;
    change.role.ladderRecords.clear();
    for (LadderRecord& record : RoleFields::ladderRecordsOf(change.value)) {
        change.role.ladderRecords.push_back(std::move(record));
        // Posted once per record, right after it is appended, so a listener finds the newest one
        // at the back.
        postNotification("LadderRecord");
    }
}

// Missions.

void storyProgress(const Change& change) {
    RoleFields::mergeMissions(change.role.missions, change.value, Difficulties::NormalAndHard);
}

void trialProgress(const Change& change) {
    RoleFields::mergeMissions(change.role.missionsSecond, change.value, Difficulties::NormalOnly);
}

void sealProgress(const Change& change) {
    RoleFields::mergeMissions(change.role.missionsThird, change.value, Difficulties::NormalOnly);
}

// Slots, modules and gains.

void wornEquips(const Change& change) {
    patchNumbers(change.role.wornEquips, change.value);
}

void skillSlots(const Change& change) {
    patchNumbers(change.role.skillSlots, change.value);
}

void magicStones(const Change& change) {
    RoleProfile& role = change.role;
    // Holds just the stones of this sync, in the order they came, while magicStones keeps the full
    // set by slot.
    role.magicStonesNext.clear();
    forEachIndexed(change.value, role.magicStones, [&](int slot, const Json::Value& stone) {
        role.magicStones[slot] = asString(stone);
        role.magicStonesNext.push_back(role.magicStones[slot]);
    });
}

void modules(const Change& change) {
    RoleProfile& role = change.role;
    role.newModules.clear();
    bool showOff = false;
    forEachIndexed(change.value, role.modularOpen, [&](int module, const Json::Value& state) {
        // A module without a row keeps the present guide, and among several the last match wins: 3
        // followed by 35 leaves guide 4. The state of the module plays no part in this.
        role.guideId = guideFor(kGuidesByModule, module, role.guideId);
        role.modularOpen[module] = asInt(state);
        role.newModules.push_back(module);
        // Gathers over the whole list, so one freshly opened module is enough, wherever it stands.
        showOff |= role.modularOpen[module] == kModuleFreshlyOpened;
    });
    postNotification("NewFunctionStart", markerIf(showOff));
}

void newItems(const Change& change) {
    std::vector<sNewAddItem>& items = change.role.newItems;
    items.clear();
    for (const std::string& code : memberNames(change.value)) {
        items.push_back(newItemOf(code, getIntValue(change.value, code)));
    }
    // The list is filled even when no tip is shown. Without showGainTip, just the first item is
    // checked for being a fashion.
    if (!items.empty() && (change.role.showGainTip || isFashion(items.front().code))) postNotification("showTip");
}

// Tasks.

void tasks(const Change& change) {
    // Passes the whole sync along with the key instead of the value alone.
    TaskManager::getInstance().proccessSync(change.sync, change.key);
}

void resortTasks(const Change& change) {
    // Clears the flag while testing it, so one request leads to one sort.
    if (std::exchange(change.role.taskScreenFlag, false)) TaskManager::getInstance().sortTasks();
}

void vitalityTasks(const Change& change) {
    forEachPair(change.value, [](const Json::Value& id, const Json::Value& task) {
        TaskManager::getInstance().changeVitalityTask(StringUtil::strToInt(asString(id)), getIntValue(task, "s"));
    });
    postSuccess("MissionVitalityReceive");
}

// Clocks.

void serverClock(const Change& change) {
    TimeManager::getInstance().setServerTime(asInt(change.value));
}

void expiredClocks(const Change& change) {
    for (const Json::Value& entry : elements(change.value)) {
        const Expiry* expiry = std::ranges::find(kExpiries, getStringValue(entry, "ty"), &Expiry::clock);
        // A clock that the table does not list is passed over, and the entries after it still
        // count.
        if (expiry == std::end(kExpiries)) continue;
        if (expiry->dot) change.role.*expiry->dot = true;
        postNotification(expiry->notification, expiry->text ? Payload::ofText(expiry->text) : Payload());
    }
}

void activitySix(const Change& change) {
    change.role.activity6Open = asBool(change.value);
    // Shares the "activity" notification with the two rest clocks in kExpiries, so it uses the
    // same two texts.
    postNotification("activity", Payload::ofText(change.role.activity6Open ? "huodong_true" : "huodong_false"));
}

// Mail and chat.

void newMails(const Change& change) {
    for (const std::string& id : memberNames(change.value)) {
        Mail& mail = change.role.mails.emplace_back();
        // The member name is the mail's id; the value holds the details. Mails are appended, which
        // leaves the positions of earlier ones unchanged.
        mail.id = StringUtil::strToInt(id);
        RoleFields::readMailDetails(mail, member(change.value, id));
    }
}

void changedMails(const Change& change) {
    std::vector<Mail>& mails = change.role.mails;
    forEachIndexed(change.value, mails, [&](int position, const Json::Value& update) {
        Mail& mail = mails[position];
        // A plain integer is a removal mark. The mail is merely marked here, as erasing it now
        // would shift the positions of later pairs.
        if (update.isInt()) mail.removalMark = update.asInt();
        getValue(mail.id, update, "id");
        getValue(mail.state, update, "stat");
    });
    // Only now: every position refers to the list as it was.
    std::erase_if(mails, [](const Mail& mail) { return mail.removalMark == Mail::kRemoved; });
}

void chatLines(const Change& change) {
    RoleProfile& role = change.role;
    role.chatCache.clear();
    for (const Json::Value& entry : elements(change.value)) {
        const ObjChatMessage line{.channel = getIntValue(entry, "c"),
                                  .pid = getStringValue(entry, "sf"),
                                  .text = getStringValue(entry, "m"),
                                  .senderName = getStringValue(entry, "n"),
                                  .senderRoleId = getIntValue(entry, "rd")};
        // Stands before the channels are told apart, so a blocked sender reaches neither the chat
        // nor the tickers.
        if (std::ranges::count(role.blackIds, line.senderRoleId) > 0) continue;

        if (line.channel == ChatChannel::kMarquee || line.channel == ChatChannel::kNotice) {
            auto& ticker = line.channel == ChatChannel::kMarquee ? role.serverMessageQueue : role.playerMessageQueue;
            // Queues one copy per repeat: 3 adds three, 0 or a negative number adds none, and 500
            // is cut to 100.
            ticker.insert(ticker.end(), std::clamp(getIntValue(entry, "i"), 0, kMostTickerRepeats), line);
        } else {
            role.chatMessages.push_back(line);
            // chatCache was emptied above and holds the lines of this sync, while chatMessages
            // goes on growing.
            role.chatCache.push_back(line);
        }
    }
}

// The guide.

void guideIndex(const Change& change) {
    postNotification("ChangeGuideIndex", asInt(change.value));
    PathfindManager::getInstance().switchPathFind(false);
}

void guideOfQuest(const Change& change) {
    // A quest without a row sends guide 0.
    KAAction::sendGuideID(guideFor(kGuidesByQuest, asInt(change.value), 0));
    PathfindManager::getInstance().switchPathFind(false);
}

// The city.

void showWeapon(const Change& change) {
    // The level comes from the role, not from the change's value, so it has to be stored before
    // this is called.
    if (BaseCity* city = currentCity()) city->ownRole()->changeWeaponLevel(change.role.weaponEvolutionLevel);
}

void showSpirit(const Change& change) {
    if (BaseCity* city = currentCity())
        city->ownRole()->showPet(change.role.showsSpirit() ? change.role.spiritRank : 0);
}

void showSuit(const Change& change) {
    if (BaseCity* city = currentCity()) city->ownRole()->changeSuit(change.role.fashionId);
}

void showTitle(const Change& change) {
    if (BaseCity* city = currentCity()) city->ownRole()->changeTitle(change.role.titleId);
}

void otherPlayers(const Change& change) {
    if (BaseCity* city = currentCity()) city->dataHandler(change.value);
}

}  // namespace kx::SyncHandlers
