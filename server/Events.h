// What a role has done, told to whichever features care: quests, bounties, vitality tasks.
#pragma once

#include <string>

namespace server {

struct Event {
    std::string kind;    ///< One of the names below.
    std::string target;  ///< What it was done to, where that matters.
    int count = 1;
};

/// A kind that can be a quest's goal is spelt as the quest table's "cKey".
namespace event {

constexpr auto kMissionPassed = "passPVEPoints";  ///< Target: the level id.
constexpr auto kArenaFought = "passJJCPoints";
constexpr auto kScreenOpened = "discoverSystem";
constexpr auto kItemUsed = "useItem";        ///< Target: the item code.
constexpr auto kItemGained = "collectItem";  ///< Target: the item code.
constexpr auto kBodyStrengthened = "strengthenPhysique";
constexpr auto kSpiritTrained = "trainingGods";
constexpr auto kFateRefined = "refiningSoul";
constexpr auto kWeaponStrengthened = "strengthenHorcrux";
constexpr auto kCardFed = "devourCards";
constexpr auto kCardDrawn = "cardDrawn";

constexpr auto kQuestOffered = "questOffered";    ///< Target: the quest id. A main quest only.
constexpr auto kQuestAccepted = "questAccepted";  ///< Target: the quest id.
constexpr auto kQuestFinished =
    "questFinished";  ///< Target: the quest id. Its goal is reached; it waits to be handed in.
constexpr auto kQuestCompleted = "questCompleted";  ///< Target: the quest id.
constexpr auto kModuleOpened = "moduleOpened";      ///< Target: the module id.
constexpr auto kBountyDone = "bountyDone";
constexpr auto kStaminaBought = "staminaBought";
constexpr auto kFreeRestTaken = "freeRestTaken";
constexpr auto kSpent = "spent";  ///< Target: the code of the currency or item; count: how much.

}  // namespace event
}  // namespace server
