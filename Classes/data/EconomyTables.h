// Prices and privileges: VIP levels, the shop, extra purchases, the gold exchange and recharge products.
// In the tables "coin" is gold, "money" diamonds, "exploit" valour, "pvpPoints" prestige, "rest" stamina.
#pragma once

#include <string>
#include <vector>

#include "data/MaterialInfo.h"
#include "engine/base/OrderedMap.h"

namespace kx {

/// The "buy..." members are how many extra purchases a day the level allows.
struct VipDescribe {
    int level = 0;
    int expirence = 0;
    int restLimit = 0;
    int buyRest = 0;
    int buyPvp = 0;
    int buySecfb = 0;
    int buyShilian = 0;  ///< Trial.
    int buyFengyin = 0;  ///< Seal.
    int buyCoin = 0;
    int friendPointTime = 0;
    int friendNum = 0;
    int guaji = 0;
    int buyDaysQuest = 0;
    int survivalMode = 0;
    int moneyTime = 0;
    int signIn = 0;
    std::string halfbody;
};

struct VipDescLib {
    static void initialize();
    static const VipDescribe* getVipDesc(int level);
    static OrderedMap<int, VipDescribe> descs;
};

struct ShopDescribe {
    int id = 0;
    std::string item;
    int num = 0;
    int type = 0;
    int oldPrice = 0;
    int usePrice = 0;
    int vipLevel = 0;
    int roleLevel = 0;
    int buyTime = 0;  ///< -1 for no limit.
};

struct ShopDescLib {
    static void initialize();
    static const ShopDescribe* getShopDesc(int id);
    /// In file order.
    static std::vector<int> getAllKeys();
    static OrderedMap<int, ShopDescribe> descs;
};

/// What the day's n-th extra purchase costs, in diamonds.
struct BuyDescribe {
    int time = 0;
    int restMoney = 0;
    int pvpMoney = 0;
    int secfbMoney = 0;
    int shilian = 0;
    int fengyin = 0;
    int daysQuest = 0;
};

struct BuyDescLib {
    static void initialize();
    static const BuyDescribe* getBuyDesc(int time);
    static OrderedMap<int, BuyDescribe> descs;
};

struct QuickBuyDesc {
    std::string id;
    int money = 0;
};

struct QuickBuyLib {
    static void initialize();
    static const QuickBuyDesc* getQuickBuyDescByid(const std::string& id);
    static OrderedMap<std::string, QuickBuyDesc> descs;
};

/// The day's n-th exchange of diamonds for gold.
struct ExchangeDesc {
    int id = 0;
    int useMoney = 0;
    int getCoin = 0;
    int discount = 0;
};

struct ExchangeDescLib {
    static void initialize();
    static const ExchangeDesc* getExchangeDesc(int id);
    /// The last row's id; 0 when there is none.
    static int getMaxCount();
    static OrderedMap<int, ExchangeDesc> descs;
};

struct RechargeDescribe {
    static constexpr int kDiamonds = 1;
    static constexpr int kMonthCard = 2;

    int id = 0;
    std::string icon;
    int money = 0;
    int rmb = 0;  ///< The price, in hundredths.
    int firstChargeCoin = 0;
    std::vector<MaterialInfo> firstChargeItem;
    int type = 0;
    int rank = 0;

    std::string getName() const;
};

struct RechargeDescLib {
    static void initialize();
    static const RechargeDescribe* getVipDesc(int rank);
    static const RechargeDescribe* getVipByID(int id);
    static int GetCount();
    static OrderedMap<int, RechargeDescribe> descs;  ///< By rank.
};

}  // namespace kx
