/*
 * Loads the tables of prices and privileges and looks up their rows. Each initialize method pairs
 * column names with members, names the member that serves as key and has loadTable fill the static
 * map; the lookups then search that map, so loading comes first. What the key means differs by
 * table: an id, a VIP level, the number of a purchase or, for recharge products, a rank. A failed
 * lookup leaves a line in the log.
 */
#include "data/EconomyTables.h"

#include "data/Table.h"
#include "data/TextManager.h"

namespace kx {

decltype(VipDescLib::descs) VipDescLib::descs;

void VipDescLib::initialize() {
    using Row = VipDescribe;
    // The strings have to match the file, including the spelling "expirence".
    const Columns<Row> columns{{"level", &Row::level},
                               {"expirence", &Row::expirence},
                               {"restLimit", &Row::restLimit},
                               {"buyRest", &Row::buyRest},
                               {"buyPvp", &Row::buyPvp},
                               {"buySecfb", &Row::buySecfb},
                               {"buyShilian", &Row::buyShilian},
                               {"buyFengyin", &Row::buyFengyin},
                               {"buyCoin", &Row::buyCoin},
                               {"friendPointTime", &Row::friendPointTime},
                               {"friendNum", &Row::friendNum},
                               {"guaji", &Row::guaji},
                               {"buyDaysQuest", &Row::buyDaysQuest},
                               {"survivalMode", &Row::survivalMode},
                               {"moneyTime", &Row::moneyTime},
                               {"signIn", &Row::signIn},
                               {"halfbody", &Row::halfbody}};
    // The level is the key, so getVipDesc takes a VIP level and not a row number.
    loadTable(descs, &Row::level, {"desc/vipEx.json", "VipDescribe begin parse", "VipDescribe init complete"}, columns);
}

const VipDescribe* VipDescLib::getVipDesc(int level) {
    // The recharge lookups by rank and by id log the same text, so this line alone does not tell
    // which of the three failed.
    return findOrLog(descs, level, "VIPDescribe id error: %d");
}

decltype(ShopDescLib::descs) ShopDescLib::descs;

void ShopDescLib::initialize() {
    using Row = ShopDescribe;
    const Columns<Row> columns{{"id", &Row::id},
                               {"item", &Row::item},
                               {"num", &Row::num},
                               {"type", &Row::type},
                               {"oldPrice", &Row::oldPrice},
                               {"usePrice", &Row::usePrice},
                               {"vipLevel", &Row::vipLevel},
                               {"roleLevel", &Row::roleLevel},
                               {"buyTime", &Row::buyTime}};
    loadTable(descs, &Row::id, {"desc/shop.json", "ShopDescribe begin parse", "ShopDescribe init complete"}, columns);
}

const ShopDescribe* ShopDescLib::getShopDesc(int id) {
    return findOrLog(descs, id, "ShopDescribe id error: %d");
}

std::vector<int> ShopDescLib::getAllKeys() {
    // The order of the keys is that of the rows in the file, so moving a row there moves it in
    // this list too.
    return keysOf(descs);
}

decltype(BuyDescLib::descs) BuyDescLib::descs;

void BuyDescLib::initialize() {
    using Row = BuyDescribe;
    const Columns<Row> columns{{"time", &Row::time},          {"restMoney", &Row::restMoney},
                               {"pvpMoney", &Row::pvpMoney},  {"secfbMoney", &Row::secfbMoney},
                               {"shilian", &Row::shilian},    {"fengyin", &Row::fengyin},
                               {"daysQuest", &Row::daysQuest}};
    // Keyed by the number of the purchase: the price of the third one is in the row whose time is
    // 3, with a column for each kind of purchase.
    loadTable(descs, &Row::time, {"desc/buy.json", "BuyDescribe begin parse", "BuyDescribe init complete"}, columns);
}

const BuyDescribe* BuyDescLib::getBuyDesc(int time) {
    return findOrLog(descs, time, "BuyDescribe id error: %d");
}

decltype(QuickBuyLib::descs) QuickBuyLib::descs;

void QuickBuyLib::initialize() {
    using Row = QuickBuyDesc;
    const Columns<Row> columns{{"id", &Row::id}, {"money", &Row::money}};
    loadTable(descs, &Row::id, {"desc/quickBuy.json", "QuickBuyDesc initialize begin", "QuickBuyDesc initialize end"},
              columns);
}

const QuickBuyDesc* QuickBuyLib::getQuickBuyDescByid(const std::string& id) {
    // The ids are strings here, hence %s in the message where the tables with int keys have %d.
    return findOrLog(descs, id, "QuickBuyDesc %s not exist");
}

decltype(ExchangeDescLib::descs) ExchangeDescLib::descs;

void ExchangeDescLib::initialize() {
    using Row = ExchangeDesc;
    const Columns<Row> columns{
        {"id", &Row::id}, {"useMoney", &Row::useMoney}, {"getCoin", &Row::getCoin}, {"discount", &Row::discount}};
    loadTable(descs, &Row::id, {"desc/exchangeCoins.json", "ExchangeDesc begin parse", "ExchangeDesc init complete"},
              columns);
}

const ExchangeDesc* ExchangeDescLib::getExchangeDesc(int id) {
    return findOrLog(descs, id, "ExchangeDesc id error: %d");
}

int ExchangeDescLib::getMaxCount() {
    // The map keeps the file's order, so this is the id of the last row and not a search for the
    // largest: ids 1, 2, 3 give 3, but 1, 3, 2 would give 2. The file must list its ids in
    // ascending order. The test for an empty map is needed because std::prev has nothing to step
    // back to.
    return descs.empty() ? 0 : std::prev(descs.end())->first;
}

std::string RechargeDescribe::getName() const {
    // A month card has a fixed name, while diamonds are named by their amount, so 60 gives "60"
    // followed by the currency's text. Other types get an empty name.
    if (type == kMonthCard) return tr("currency.monthCard");
    return type == kDiamonds ? std::to_string(money) + tr("currency.money") : std::string();
}

decltype(RechargeDescLib::descs) RechargeDescLib::descs;

void RechargeDescLib::initialize() {
    using Row = RechargeDescribe;
    const Columns<Row> columns{{"id", &Row::id},
                               {"icon", &Row::icon},
                               {"money", &Row::money},
                               {"rmb", &Row::rmb},
                               {"firstChargeCoin", &Row::firstChargeCoin},
                               {"firstChargeItem", &Row::firstChargeItem},
                               {"type", &Row::type},
                               {"rank", &Row::rank}};
    // The key is the rank, unlike in the other tables with an id. Two different numbers therefore
    // identify a product: use getVipDesc for a rank and getVipByID for an id.
    loadTable(descs, &Row::rank,
              {"desc/recharge.json", "RechargeDescribe begin parse", "RechargeDescribe init complete"}, columns);
}

const RechargeDescribe* RechargeDescLib::getVipDesc(int rank) {
    return findOrLog(descs, rank, "VIPDescribe id error: %d");
}

const RechargeDescribe* RechargeDescLib::getVipByID(int id) {
    // The map cannot be searched by id, so this walks the rows and takes the first match. The
    // caller must be ready for null, which is logged below.
    const RechargeDescribe* product = findFirst(descs, [id](const RechargeDescribe& row) { return row.id == id; });
    if (!product) logLine("VIPDescribe id error: %d", id);
    return product;
}

int RechargeDescLib::GetCount() {
    return static_cast<int>(descs.size());
}

}  // namespace kx
