// Missions: the areas a player picks, the levels fought in them, and the steps of survival.
#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"

namespace kx {

/// An area's type, and the mode that scenes, battles and requests name.
enum class PveMode { None, Story, Dungeon, Trial, Seal, Survival, Ladder };

struct MonsterDesc {
    int roleId = 0;
    int level = 1;
    int aiId = 0;
    float posX = 0;
    float posY = 0;
    bool isLeft = true;
    bool isBoss = false;
    bool isElite = false;
    int recoverHp = 0;
    std::vector<std::string> monsterBuff;
};

struct TrapDesc {
    int trapId = -1;
    int level = 1;
    int aiId = 0;
    float posX = 0;
    float posY = 0;
    bool isLeft = false;
};

struct AppearDesc {
    int counts = -1;
    int frame = -1;
};

struct WaveDesc {
    std::vector<MonsterDesc> monsters;
    std::vector<TrapDesc> traps;
    std::vector<AppearDesc> appears;
    float leftSide = 0;
    float rightSide = 0;
    int curWaves = 0;
    std::vector<int> wavesOnceCounts;
    std::vector<int> intervalTime;
};

/// One level. A mission's level id is its area times ten plus the difficulty.
struct PveDesc {
    int id = 0;
    int bgId = 0;
    std::vector<WaveDesc> waves;

    int getAreaId() const;
    int getDiffcult() const;
};

struct PveDescLib {
    static void initialize();
    static const PveDesc* getPveDesc(int id);
    static OrderedMap<int, PveDesc> descs;
};

struct AreaDesc {
    int id = 0;
    PveMode type = PveMode::None;
    int openLevel = 0;
    int openTask = 0;
    int city = 0;
    std::string areaIcon;
    int bossId = 0;
    std::string focusIcon;
    int expirence = 0;
    int coin = 0;
    int exploit = 0;
    std::string materials;
    std::vector<std::string> itemFall;
    std::vector<std::string> cardFall;
    std::string saodangjuanHard;  ///< The sweep tickets.
    std::string saodangjuan;
    int expirenceHard = 0;
    int coinHard = 0;
    std::string materialsHard;
    std::vector<std::string> itemFallHard;
    std::vector<std::string> cardFallHard;
    int pveRest = 0;  ///< The stamina it costs.
};

struct AreaLib {
    static void initialize();
    static const AreaDesc* getAreaDesc(int id);
    /// Every id, in file order.
    static std::vector<int> getDescArray();
    static OrderedMap<int, AreaDesc> descs;
};

struct SurvivalDesc {
    int id = 0;
    int anemyNum = 0;
    int expirence = 0;
    int coin = 0;
};

struct SurvivalLib {
    static void initialize();
    static const SurvivalDesc* getSurvivalDesc(int anemyNum);
    static OrderedMap<int, SurvivalDesc> survivalDescs;
};

}  // namespace kx
