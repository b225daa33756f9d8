// What is given away: for VIP levels, login days, time online, arena and ladder ranks, and in activities.
// An `idVect` holds the id of every row in file order.
#pragma once

#include <string>
#include <vector>

#include "data/MaterialInfo.h"
#include "engine/base/OrderedMap.h"

namespace kx {

struct VipRewardDescribe {
    int id = 0;  ///< The VIP level.
    std::vector<vipReward> rewards;
    int coin = 0;
};

struct VipRewardDescLib {
    static void initialize();
    static const VipRewardDescribe* getVipDesc(int id);
    static OrderedMap<int, VipRewardDescribe> descs;
    static std::vector<int> idVect;
};

/// What a login-day reward and an online reward can both hold.
struct RewardBundle {
    int id = 0;
    int expirence = 0;
    int exploit = 0;
    int coin = 0;
    int money = 0;
    int pveRest = 0;
    std::vector<MaterialInfo> item;
};

struct DayRewardDesc : RewardBundle {
    int needDays = 0;
    bool isRare = false;
    std::string rareItemId;
    int rareItemNum = 0;
};

struct DayRewardLib {
    static void initialize();
    static const DayRewardDesc* getDayRewardDesc(int id);
    static const DayRewardDesc* getDayRewardDescWithNeedDay(int days);
    static std::vector<DayRewardDesc> descs;
    static std::vector<int> idVect;
};

struct TimeRewardDesc : RewardBundle {
    int time = 0;  ///< Seconds.
};

struct TimeRewardLib {
    static void initialize();
    static const TimeRewardDesc* getTimeRewardDesc(int id);
    static OrderedMap<int, TimeRewardDesc> descs;
    static std::vector<int> idVect;
};

/// A band of arena ranks: from its id up to where the next row starts.
struct PvpDesc {
    int id = 0;
    int coin = 0;
    int exploit = 0;
    int pvpPoints = 0;
};

struct PvpDescLib {
    static void initialize();
    /// The band that holds the rank.
    static const PvpDesc* getPvpDesc(int rank);
    /// The position of the row with this id; -1 when there is none.
    static int getPvpDescIndexByCode(int id);
    /// The caption of the band at this position; empty when there is none.
    static std::string getPvpDescEx2(int position);
    static std::vector<PvpDesc> descs;
    static std::vector<int> idVect;
};

/// A tier of the ladder.
struct TianTiDescribe {
    int id = 0;
    std::vector<int> points;  ///< The first is where the tier begins.
    int rollAdd = 0;
    int k = 0;
    std::vector<TianTiReward> rewards;
};

struct TianTiDescLib {
    static void initialize();
    static const TianTiDescribe* getTianTiDesc(int id);
    static int getMaxNum();
    /// The highest tier reached with these points; 0 below them all.
    static int GetGrow(int points);
    static OrderedMap<int, TianTiDescribe> descs;
};

struct ActivityDesc {
    int id = 0;
    int rank = 0;
    std::string titlePic;
    std::string titleSelectPic;
    std::string rightPic;
    int buttonType = 0;
    std::vector<int> vipList0;  ///< Only activity 4 has the two lists.
    std::vector<int> vipList1;
};

struct ActivityLib {
    static void initialize();
    static const ActivityDesc* getActivityDesc(int id);
    static OrderedMap<int, ActivityDesc> descs;
};

}  // namespace kx
