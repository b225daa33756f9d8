/*
 * Builds the recharge window, with pages of products and one page of gifts for each VIP level, and
 * runs a purchase up to the SDK. A tap on a product goes to the order desk, which asks the server
 * for an order number; the reply brings it, and the order is then handed to pollPay and the SDK.
 * The static chosenId links request and reply and holds back further orders in between. The VIP
 * digits follow the gift page by a check on each update.
 */
#include "ui/social/recharge/RechargeLayer.h"

#include <fmt/format.h>

#include "core/app/KASound.h"
#include "core/app/PlatformSDK.h"
#include "core/net/KAAction.h"
#include "core/net/ResponseData.h"
#include "core/player/PlayerManager.h"
#include "core/player/RoleProfile.h"
#include "data/EconomyTables.h"
#include "data/JsonUtil.h"
#include "data/RewardTables.h"
#include "data/SysConfig.h"
#include "data/TaskTables.h"
#include "data/TextManager.h"
#include "engine/base/Singleton.h"
#include "ui/growth/develop/DetailInfo.h"
#include "ui/kit/ItemIcon.h"
#include "ui/kit/KAButton.h"
#include "ui/kit/TouchPriority.h"
#include "ui/kit/hud/Modules.h"
#include "ui/social/recharge/pollPay.h"
#include "ui/social/vip/VipBoardLayer.h"
#include "ui/social/vip/VipRewardPackPage.h"

namespace kx {
namespace {

constexpr int kProductColumns = 4;
constexpr int kProductsPerPage = 8;
constexpr int kMonthCardTask = 17;
constexpr float kCentsPerUnit = 100;

// Product prices are in hundredths, so an rmb of 600 is sent as "6.00". One piece is bought at a
// time, which makes price and amount the same text. pollPay gets the order before the SDK is
// called, so it already knows it when the payment is confirmed.
void pay(const RechargeDescribe& product, const std::string& orderId) {
    const std::string price = fmt::format("{:.2f}", static_cast<float>(product.rmb) / kCentsPerUnit);
    pollPay::shareInstance().setOrderID(orderId);
    PlatformSDK::pay({.orderId = orderId,
                      .gameGoodsId = std::to_string(product.id),
                      .goodsNum = "1",
                      .goodsPrice = price,
                      .goodsAmount = price,
                      .serverId = PlayerManager::sharedManager().pid(),
                      .extra = SysConfig::payExtra,
                      .goodsDesc = product.getName(),
                      .goodsName = product.getName()});
}

/// Hears the reply to a request for an order, also when the window that asked has gone: the player chose to pay.
struct OrderDesk {
    // Runs at the first use of the singleton, which is the first tap on a buy button, so the desk
    // is listening before its first request goes out.
    OrderDesk() {
        observers.add("Recharge", [](const ResponseData& reply) {
            // The choice is cleared before the reply is checked: a refused request must free the
            // desk too, or no further order could be made.
            const int id = std::exchange(RechargeLayer::chosenId, RechargeLayer::kNoProduct);
            if (!reply.ok() || !JsonUtil::has(reply.data, "chargeId")) return;
            if (const auto* product = RechargeDescLib::getVipByID(id))
                pay(*product, JsonUtil::getStringValue(reply.data, "chargeId"));
        });
    }

    // Ignores product 0 and any tap while an earlier order awaits its reply, so a double tap sends
    // one request.
    void order(int productId) {
        if (productId == 0 || RechargeLayer::chosenId != RechargeLayer::kNoProduct) return;
        RechargeLayer::chosenId = productId;
        KAAction::sendRechargeInfo(productId);
    }

    Observers observers;
};

/// Takes every touch, and lets it go on to the widgets beneath.
class TouchRecorder : public Layer {
public:
    // Keeps a reference, so the target must outlive this layer; here it is a member of the window
    // that has the layer as its child.
    explicit TouchRecorder(Vec2& touchedAt) : touchedAt_(touchedAt) {
        setTouchPriority(TouchPriority::kTipButtons);
        setSwallowsTouches(false);
        setTouchEnabled(true);
    }
    bool onTouchBegan(const Touch& touch) override {
        touchedAt_ = touch.location;
        return true;
    }

private:
    Vec2& touchedAt_;
};

}  // namespace

bool RechargeLayer::init() {
    if (!UITemplat::init() || !loadContent("UITopUp.json")) return false;
    addChild(make<TouchRecorder>(touchedAt_));
    auto* products = content()->find<ui::PageView>("Products");
    gifts_ = content()->find<ui::PageView>("Gifts");
    if (!products || !gifts_) return false;
    addChild(VipBoardLayer::create());
    addProducts(*products);
    addGifts();
    addButtons();
    // The shown page starts at -1, so this first call counts as a change and draws the digits for
    // level 1.
    showGiftPage(0);
    scheduleUpdate();
    return true;
}

void RechargeLayer::addProducts(ui::PageView& pages) {
    ui::Panel* page = nullptr;
    int count = 0;
    for (int rank = 1; rank <= RechargeDescLib::GetCount(); ++rank) {
        const RechargeDescribe* product = RechargeDescLib::getVipDesc(rank);
        RechargeItem* item = product ? RechargeItem::create() : nullptr;
        if (!item) continue;
        // Products without a description leave no gap, because the count rises for placed ones
        // alone. The sixth on a page has place 5, which is column 1 of the second row: x is 153 +
        // 81 = 234 and y is 290 - 190 = 100. The ninth product gets place 0 and opens the next
        // page.
        const int place = count++ % kProductsPerPage;
        if (place == 0) page = pages.addPage();
        item->SetInfor(*product);
        page->addChildAt(item, {place % kProductColumns * 153 + 81, 290 - place / kProductColumns * 190});
    }
}

void RechargeLayer::addGifts() {
    constexpr Size kCell{100, 80};
    for (int level = 1; level <= kTopVipLevel; ++level) {
        // Each level gets its page even when it has no gift. showGiftPage() takes the level to be
        // the page index plus one, so a skipped page would shift the levels after it.
        VipRewardPackPage* page = VipRewardPackPage::create();
        page->SetBackPackerItemSize(kCell);
        gifts_->addChild(page);
        const auto addIcon = [&](const std::string& code, int count) {
            ItemIcon* icon = ItemIcon::create();
            icon->setLayoutSize(kCell);
            icon->SetInfo(code, count);
            icon->SetVisibleInfo(false);
            icon->SetCallBack([this, code] { showItemPreview(this, code); });
            page->AddBackPackerItem(icon);
        };
        const VipRewardDescribe* gift = VipRewardDescLib::getVipDesc(level);
        if (!gift) continue;
        for (const auto& [code, count] : gift->rewards) addIcon(code, count);
        // Coins are a number of their own in the gift and appear as one more icon, after the
        // items.
        if (gift->coin > 0) addIcon("M190001", gift->coin);
    }
}

void RechargeLayer::addButtons() {
    // Makes the tap handler for a button that closes this window and opens another in its place.
    const auto leaveFor = [this](HudWindow window) {
        return [this, window] {
            KASound::PlayOtherBtnSound();
            removeFromParent();
            openWindow(window);
        };
    };
    addButton(content(), "Button_80539", "chakanviptequan_wb001.png", KAButtonType::Plain, {836, 498},
              leaveFor(HudWindow::Vip));
    addButton(content(), "Button_80539_0", "qulingjiang_wb001.png", KAButtonType::Plain, {162, 66},
              leaveFor(HudWindow::VipGifts));
    for (const auto& [name, step] : {std::pair{"Button_80938", -1}, {"Button_80938_0", 1}}) {
        content()->onTap(name, [this, step = step] {
            KASound::playturnPage();
            // The digits aren't touched here; update() notices the new page.
            gifts_->turnTo(gifts_->currentPage() + step);
        });
    }
}

void RechargeLayer::update(float) {
    showGiftPage(gifts_->currentPage());
}

void RechargeLayer::showGiftPage(int index) {
    // The exchange stores the new page and returns the former one, so the digits are redrawn on a
    // change and not at every frame.
    if (std::exchange(shownGiftPage_, index) != index) showVipDigits(content()->find("GiftLevel"), index + 1);
}

bool RechargeItem::init() {
    return addChildAt(UITools::loadLayout("UITopUpItem.json"), {}) != nullptr;
}

void RechargeItem::onEnter() {
    Widget::onEnter();
    for (const char* name : {"UpextraMoney", "RefreshMonthsDays", "ChargeResult"})
        observeOnStage(name, [this] { upDateExtramoney(); });
}

// Keeps a pointer to the product, which must therefore outlive the item. It is set before the
// refresh below, which does nothing without it.
void RechargeItem::SetInfor(const RechargeDescribe& product) {
    product_ = &product;
    setName(fmt::format("product:{}", product.id));
    setPicture("picture", product.icon);
    setText("diamonds", tr("currency.money_2", {{"num", product.money}}));
    setText("price", tr("currency.money_1", {{"num", static_cast<float>(product.rmb) / kCentsPerUnit}}, 2));
    onTap("BuyButton", [this] {
        KASound::PlayBuyRMBSound();
        singleton<OrderDesk>().order(product_->id);
    });
    upDateExtramoney();
}

void RechargeItem::upDateExtramoney() {
    if (!product_) return;
    const RoleProfile& role = currentRole();
    if (product_->type != RechargeDescribe::kMonthCard) {
        // The flags are ordered by product id from 1, so product 3 reads flag 2, and a flag of 0
        // shows the marker. An id of 0 turns into a huge unsigned index, which fails the size
        // check.
        const auto index = static_cast<size_t>(product_->id - 1);
        return show("marker", index < role.firstChargeFlags.size() && role.firstChargeFlags[index] == 0);
    }
    // The monthly card shows a daily amount and the days left in place of diamonds. The amount
    // comes from a row of the vitality table and the days from the first recharge extra; either is
    // 0 when its source is missing. Its marker has its own picture and is shown whatever the
    // first-charge flags say.
    const auto* dailyGift = VitalityLib::getVitalityDesc(kMonthCardTask);
    hide("diamonds");
    setText("daily", tr("recharge.recharge_1", {{"Num", dailyGift ? dailyGift->money : 0}}));
    setText("daysLeft",
            tr("recharge.recharge_2", {{"Num", role.rechargeExtras.empty() ? 0 : role.rechargeExtras.front()}}));
    setPicture("marker", "chongzhi_dt008.png");
    show("marker");
}

}  // namespace kx
