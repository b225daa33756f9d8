// The tunable constants of desc/configuration.json, read directly.
#pragma once

#include <json/json.h>

#include <string>
#include <vector>

namespace kx {

struct SysConfig {
    static void initialize();

    static const std::string defaulFont;
    static inline int loadingNumber = 1;  ///< The loading scene's current picture; not from the file.

    static std::string pubServer;  ///< "mainServer": the public server's base URL; empty for the resource server.

    // Battle.
    static inline float gravity = 2;  ///< Points a tick, each tick; never 0 or less, or the felled would never land.
    static inline float xMoveFrontV = 0;
    static inline float xMoveBackV = 0;
    static std::vector<int> hitsLevel;  ///< Combo counts at which the hit effects step up.
    static inline int Rage = 0;         ///< A full rage bar.
    static std::vector<int> attackRage;
    static inline int hitRage = 0;
    static inline float potionLife = 0;    ///< A fraction; the file holds a percentage.
    static inline float potionEnergy = 0;  ///< Likewise.
    static inline int potionCD = 0;        ///< Ticks.
    static inline int hookLevel = 1;       ///< The role level that opens automatic fighting.
    static inline int reviveCoinPrice = 0;

    // Survival: the drain of health and its recovery.
    static inline int reduceHp = 0;
    static inline int reduceHpX = 0;
    static inline int reduceHpY = 0;
    static inline int replyHp = 0;
    static inline int replyHpC = 0;
    static std::vector<std::string> dropItems;  ///< "survivalShow".

    // Arena and ladder.
    static std::vector<int> pvpWin;  ///< Gold and prestige.
    static std::vector<int> pvpLose;
    static inline int tiantiChange = 0;

    // The guide battle.
    static std::vector<std::vector<std::string>> firstAreaSkill;  ///< Ten card ids for each profession.
    static Json::Value firstAreaProperty;
    static std::vector<std::string> firstFallCard;

    // Growth.
    static std::vector<int> cardGrooveOpen;   ///< The rank that opens each card slot.
    static std::vector<int> cardGrooveLevel;  ///< The role level that opens each card slot.
    static inline int cardCoinPercent = 0;
    static inline int popularityCDMoney = 0;

    // Daily life.
    static std::vector<int> restTime;  ///< The hours at which free stamina falls due.
    static inline int buyRest = 0;     ///< The stamina that one purchase gives.
    static inline int friendPointOpen = 0;
    static inline int friendPointTop = 0;
    static inline int daysQuestUpdate = 0;
    static inline int daysQuestFinish = 0;
    static std::vector<int> totalSignDays;
    static std::vector<std::string> totalSignRewards;  ///< By the index of `totalSignDays`, but may be shorter.
    static std::string luckyNumReward;
    static std::string resign;  ///< The item that makes up for a missed sign-in.
    static inline int resignMoney = 0;

    static inline std::string payExtra = "68450";  ///< What the publisher's SDK wants as a payment's extra value.
};

}  // namespace kx
