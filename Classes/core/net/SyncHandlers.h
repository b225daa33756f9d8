// The sync keys that take more than storing a value. ReplySync.cpp says when each is called.
#pragma once

#include <json/forwards.h>

#include <string_view>

namespace kx {

class RoleProfile;

namespace SyncHandlers {

/// One key that a sync carries.
struct Change {
    RoleProfile& role;
    const Json::Value& sync;
    std::string_view key;
    const Json::Value& value;
};

/// Stores a currency, and announces its gain when a screen has asked for that.
struct Currency {
    int RoleProfile::*amount;
    /// The prompt that announces the gain.
    int gainPrompt;
    /// Whether the amount that the role already has counts as no change at all.
    bool ignoresSameAmount = false;

    /// Without posting. False when the change was ignored.
    bool store(const Change& change) const;
    /// Stores and posts "coinChange".
    void operator()(const Change& change) const;
};

/// Posts a successful `ResponseData` without data.
void postSuccess(std::string_view name);

void freeStamina(const Change& change);
void experience(const Change& change);
void fightValue(const Change& change);

void ladderScore(const Change& change);
void ladderRank(const Change& change);
void ladderWinStreak(const Change& change);
void ladderRecords(const Change& change);

void storyProgress(const Change& change);
void trialProgress(const Change& change);
void sealProgress(const Change& change);

void wornEquips(const Change& change);
void skillSlots(const Change& change);
void magicStones(const Change& change);
void modules(const Change& change);
void newItems(const Change& change);

void tasks(const Change& change);
void resortTasks(const Change& change);
void vitalityTasks(const Change& change);

void serverClock(const Change& change);
void expiredClocks(const Change& change);
void activitySix(const Change& change);

void newMails(const Change& change);
void changedMails(const Change& change);
void chatLines(const Change& change);

// These show in the city, and do nothing outside it.
void showWeapon(const Change& change);
void showSpirit(const Change& change);
void showSuit(const Change& change);
void showTitle(const Change& change);
void otherPlayers(const Change& change);

void guideIndex(const Change& change);
void guideOfQuest(const Change& change);

}  // namespace SyncHandlers
}  // namespace kx
