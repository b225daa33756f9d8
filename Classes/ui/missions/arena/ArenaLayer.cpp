/*
 * Draws the arena window from data kept in the current role. On entering, the window registers its
 * reply handlers and then requests the charts; storeCharts copies the opponents, rank and history
 * into the role, and the three Refresh methods redraw from there. Tapping an opponent's portrait
 * sends a request whose successful reply starts the battle and marks the arena for reopening.
 * Buying a challenge is checked against the role's own figures before the player is asked to
 * confirm.
 */
#include "ui/missions/arena/ArenaLayer.h"

#include "core/app/KASound.h"
#include "core/net/KAAction.h"
#include "core/player/RoleProfile.h"
#include "data/EconomyTables.h"
#include "data/JsonUtil.h"
#include "data/RewardTables.h"
#include "ui/kit/Indicators.h"
#include "ui/kit/KAButton.h"
#include "ui/kit/WeakTips.h"
#include "ui/kit/hud/Modules.h"
#include "ui/missions/arena/ArenaItems.h"
#include "ui/missions/arena/Versus.h"
#include "ui/missions/rankings/RankingList.h"

namespace kx {
namespace {

constexpr int kChallengePurchase = 1;
constexpr int kBoughtPrompt = 68;

// Columns 0 and 1 fill the record's first two fields and the later ones go to its values in order,
// so the first value comes from column 2 and the second from column 3.
ObjArenaRecord recordOf(const Json::Value& row) {
    using namespace JsonUtil;
    ObjArenaRecord record{asInt(element(row, 0)), asString(element(row, 1))};
    for (int index = 2; int& value : record.values) value = asInt(element(row, index++));
    return record;
}

void showDigits(Node* place, const char* pictures, int number) {
    // Without this, each refresh would lay a new number over the old one.
    place->removeAllChildren();
    ImageNumber* digits = place->addChild(ImageNumber::create());
    digits->SetPicStr(pictures);
    digits->SetNumber(number);
    digits->setAnchor(kCentre);
}

}  // namespace

bool ArenaLayer::init() {
    // Cleared before the layout is read, so even a failed load leaves the flag down.
    currentRole().reopenArena = false;
    if (!UITemplat::init() || !loadContent("UIArenaLayer.json")) return false;
    content()->onTap("Button_28804", withButtonSound([this] { askToBuyChallenge(); }));
    addButton(content(), "Button_28703", "chakanbangdan_wb001.png", KAButtonType::Plain, {160, 134},
              withButtonSound([this] {
                  RankingList::open(RankingList::RankType::Arena);
                  removeFromParent();
              }));
    addButton(content(), "Button_28703_0", "lingqujiangli_wb001.png", KAButtonType::Plain, {160, 72},
              withButtonSound([this] {
                  removeFromParent();
                  openWindow(HudWindow::ArenaRewards);
              }));
    return true;
}

void ArenaLayer::onEnter() {
    UITemplat::onEnter();
    // The redraws run after a failed reply too, and then show what the role already holds.
    observeOnStage("GetNearCharts", [this](const ResponseData& reply) {
        if (reply.ok()) storeCharts(reply.data);
        RefreshArenaList();
        RefreshMyInfor();
        RefreshArenaRecord();
    });
    observeOnStage("ArenaEnter", [](const ResponseData& reply) {
        if (!reply.ok()) return;
        enterVersusBattle(GameType::Arena, JsonUtil::member(reply.data, "array"));
        currentRole().reopenArena = true;
    });
    observeOnStage("AreaBuyTimes", [this](const ResponseData& reply) {
        if (reply.ok()) WeakTipEnum::showPromptWithRetCode(kBoughtPrompt);
        RefreshMyInfor();
    });
    // Sent once the handlers are in place, so that no reply can arrive unobserved.
    KAAction::SendGetNearCharts();
    KASound::playOpenSurface();
}

// The first check that fails ends the purchase. With 2 challenges bought and a limit of 3, the
// price of purchase 3 is looked up; if that is 50 and the role has 40 diamonds, the recharge offer
// opens. With 3 bought, the VIP offer opens and no price is read.
void ArenaLayer::askToBuyChallenge() {
    const RoleProfile& role = currentRole();
    const VipDescribe* vip = VipDescLib::getVipDesc(role.vipLevel);
    if (!vip) return;
    if (role.challengeBuyCount >= vip->buyPvp) return offerWithin(*this, tr("prompt.P43"), DialogType::UpgradeVip);
    const BuyDescribe* price = BuyDescLib::getBuyDesc(role.challengeBuyCount + 1);
    if (!price) return;
    if (role.diamonds < price->pvpMoney) return offerWithin(*this, tr("prompt.P47"), DialogType::Recharge);
    askWithin(*this, tr("prompt.P94", {{"Num", price->pvpMoney}}), "BuyCountBtn",
              [] { KAAction::SendBuyCount(kChallengePurchase, 0); });
}

// A reply without a list of opponents leaves the stored list, rank and history as they were. The
// "sword" figure goes straight to its label and is not kept in the role here.
void ArenaLayer::storeCharts(const Json::Value& data) {
    content()->setNumber("Label_28596_0_0_1", JsonUtil::getIntValue(data, "sword"));
    const Json::Value& opponents = JsonUtil::member(data, "array");
    if (!opponents.isArray()) return;
    RoleProfile& role = currentRole();
    role.arenaList = arenaEntriesOf(opponents);
    role.chartRank = JsonUtil::getIntValue(data, "chart");

    const Json::Value& history = JsonUtil::member(data, "record");
    if (!history.isArray()) return;
    // Rows are appended below, so the old ones must go first, but not before the reply is known to
    // bring a history.
    role.arenaRecords.clear();
    for (const Json::Value& row : history) {
        if (row.isArray()) role.arenaRecords.push_back(recordOf(row));
    }
}

void ArenaLayer::RefreshArenaList() {
    ui::Widget* row = content()->find("opponents");
    row->removeAllChildren();
    const auto& opponents = currentRole().arenaList;
    // Walked backwards: entries stored as A, B, C become cards in the order C, B, A.
    for (auto entry = opponents.rbegin(); entry != opponents.rend(); ++entry) {
        ArenaItem* card = row->addChild(ArenaItem::create());
        if (!card) return;
        card->SetInfor(*entry);
        card->SetTarget([](int roleId) {
            KASound::PlayOtherBtnSound();
            KAAction::SendArenaEnter(roleId);
        });
    }
}

void ArenaLayer::RefreshMyInfor() {
    const RoleProfile& role = currentRole();
    content()->setText("Label_28596", role.roleName);
    content()->setNumber("Label_28596_0_1", role.level());
    content()->setNumber("Label_28589_0_0", role.arenaCc);
    // A rank without a row in the table leaves both labels with their earlier text.
    if (const PvpDesc* band = PvpDescLib::getPvpDesc(role.chartRank)) {
        content()->setText("Label_28590_0", UITools::FormatNumber(band->coin));
        content()->setText("Label_28590_0_0", UITools::FormatNumber(band->pvpPoints));
    }
    showDigits(content()->find("myRank"), "shanghai2-%d.png", role.chartRank);
    showDigits(content()->find("myStreak"), "shanghai1-%d.png", role.arenaDw);
}

void ArenaLayer::RefreshArenaRecord() {
    auto* list = content()->find<ui::ListView>("history");
    list->removeAllChildren();
    const auto& records = currentRole().arenaRecords;
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        ArenaRecordItem* item = ArenaRecordItem::create();
        item->SetInfor(*record);
        list->addChild(item);
    }
    // Set on each refresh, so the notice also disappears once there are records.
    content()->show("noHistory", records.empty());
}

}  // namespace kx
