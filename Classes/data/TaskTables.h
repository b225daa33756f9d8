// What leads the player on: quests, daily vitality tasks, the guide's steps and the icons of the city HUD.
#pragma once

#include <string>
#include <vector>

#include "data/MaterialInfo.h"
#include "engine/base/OrderedMap.h"

namespace kx {

struct TaskDescribe {
    int id = 0;
    int type = 0;
    int level = 0;  ///< The role level that unlocks it.
    std::vector<int> preQuestId;
    std::vector<int> nextQuestId;
    int receiveNPCId = 0;
    int completeNPCId = 0;
    int expirence = 0;
    int coin = 0;
    int exploit = 0;
    int maxLevel = 0;
    int money = 0;
    std::string cKey;      ///< The kind of goal, such as "passPVEPoints".
    std::string targetId;  ///< A name for "useItem" and "discoverSystem", else a number in decimal.
    int mainId = 0;        ///< The module that it opens; -1 for none.
    int maxStep = 0;
    std::vector<Reward> reward;
};

struct TaskDescribeLib {
    static void initialize();
    static const TaskDescribe* getTaskDesc(int id);
    static OrderedMap<int, TaskDescribe> taskDescs;
};

struct VitalityDesc {
    int id = 0;
    int type = 0;
    int money = 0;
    int step = 0;
    int coin = 0;
    int exp = 0;
    int vitality = 0;
    int vitality2 = 0;
    int level = 0;
    int mainId = 0;  ///< The module that its go button opens.
    int rank = 0;
    MaterialInfo reward;
};

struct VitalityLib {
    static void initialize();
    static const VitalityDesc* getVitalityDesc(int id);
    static const VitalityDesc* getVitalityByRankDesc(int rank);
    static std::vector<VitalityDesc> vitalityDescs;
};

/// A chest on the vitality bar.
struct VitalityRewardDesc {
    int id = 0;
    int vitality = 0;  ///< The points it needs.
    int money = 0;
    std::string icon;
};

struct VitalityRewardLib {
    static void initialize();
    static const VitalityRewardDesc* getVitalityDesc(int id);
    static std::vector<VitalityRewardDesc> vitalityRewardDescs;
};

struct GuideDesc {
    int id = 0;
    std::vector<int> diaPoints;
};

struct GuideLib {
    static void initialize();
    static const GuideDesc* getGuideDesc(int id);
    static OrderedMap<int, GuideDesc> descs;
};

struct MainIconDesc {
    int id = 0;
    std::string icon;
    int modularId = 0;  ///< The module that it opens.
    int position = 0;
    int sortId = 0;
    int effect = 0;
};

struct MainIconLib {
    static void initialize();
    static const MainIconDesc* getMainIconDesc(int id);
    /// The module's first icon in file order.
    static const MainIconDesc* GetMainIconDescByModularID(int modularId);
    static const OrderedMap<int, MainIconDesc>& GetMainIconDescAll() { return descs; }
    static OrderedMap<int, MainIconDesc> descs;
};

}  // namespace kx
