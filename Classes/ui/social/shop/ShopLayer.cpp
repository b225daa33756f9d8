/*
 * Shows the shop and sends its purchases. The layer keeps the chosen tab in type_, and a change of
 * tab or a successful purchase rebuilds the list from the shop table, two goods to a cell. Each
 * cell asks getGoodCanBuy what its button may do; a tap goes through buy to the server, and the
 * "ShopBuy" reply triggers the next rebuild. Cells hold a plain pointer to the layer, so they must
 * not be used after it is gone.
 */
#include "ui/social/shop/ShopLayer.h"

#include <fmt/format.h>

#include "core/app/KASound.h"
#include "core/net/KAAction.h"
#include "core/net/ResponseData.h"
#include "core/player/RoleProfile.h"
#include "data/EconomyTables.h"
#include "ui/growth/develop/DetailInfo.h"
#include "ui/kit/BuyTimesTips.h"
#include "ui/kit/ItemIcon.h"
#include "ui/kit/KAButton.h"
#include "ui/kit/RichLabel.h"
#include "ui/kit/UserControl.h"
#include "ui/kit/WeakTips.h"
#include "ui/kit/hud/Modules.h"

namespace kx {
namespace {

constexpr int kTabCount = 4;
constexpr int kGoodsPerLine = 2;
constexpr int kBoughtPrompt = 68;

std::string numbered(std::string_view name, int number) {
    return fmt::format("{}{}", name, number);
}

/// What stands in the way of the good, or else how many are left.
std::string availability(const ShopDescribe& good, const RoleProfile& role) {
    const auto type = static_cast<ShopType>(good.type);
    if (type == ShopType::Vip && role.vipLevel < good.vipLevel)
        return fmt::format("VIP{} {}", good.vipLevel, tr("shop.shop_1"));
    if (type == ShopType::Level && role.level() < good.roleLevel)
        return fmt::format("Lv.{} {}", good.roleLevel, tr("shop.shop_2"));
    if (good.buyTime == kNoPurchaseLimit) return {};
    // Clamped so that a count above the limit, say 5 bought of 3, shows 0 and not -2.
    return tr("prompt.P71", {{"Num", std::max(0, good.buyTime - getShopby(good, role))}});
}

void buy(const ShopDescribe& good) {
    KASound::PlayOtherBtnSound();
    // The verdict is taken again at the tap, because the diamonds may have changed since the
    // button was built: "coinChange" refreshes the purse, not the list.
    if (getGoodCanBuy(good, currentRole()) == Purchase::NeedsDiamonds) {
        BuyTimesTips::offer(tr("prompt.P47"), DialogType::Recharge);
    } else {
        KAAction::sendShopBuy(good.id);
    }
}

}  // namespace

bool ShopLayer::init() {
    if (!UITemplat::init() || !loadContent("ShopLayer.json")) return false;
    for (int tab = 0; tab < kTabCount; ++tab) {
        // Widget names count from 0 but ShopType from 1, so btn_dis2 opens Level.
        content()->onTap(numbered("btn_dis", tab), [this, tab] {
            KASound::PlayOtherBtnSound();
            selectTab(static_cast<ShopType>(tab + 1));
        });
    }
    list_ = content()->find<ui::ScrollView>("ScrollView");
    // The other methods use list_ without a test, so init has to fail when the layout lacks it.
    return list_ != nullptr;
}

void ShopLayer::onEnter() {
    UITemplat::onEnter();
    observeOnStage("coinChange", [this] { refresUserInfo(); });
    observeOnStage("ShopBuy", [this](const ResponseData& reply) {
        if (!reply.ok()) return;
        WeakTipEnum::showPromptWithRetCode(kBoughtPrompt);
        layerNeedReload();
    });
    selectTab(ShopType::Daily);
}

void ShopLayer::selectTab(ShopType type) {
    // Set first, since refresUserInfo and layerNeedReload both read it. The scroll comes last,
    // once the list has its new inner size.
    type_ = type;
    for (int tab = 0; tab < kTabCount; ++tab) {
        const bool chosen = static_cast<ShopType>(tab + 1) == type;
        content()->focus(numbered("btn_dis", tab), chosen);
        content()->setPicture(numbered("ImageBtn_", tab), fmt::format("shopBtn{}_{}.png", chosen ? "S" : "", tab));
    }
    refresUserInfo();
    layerNeedReload();
    list_->scrollToStart();
}

/// The frame shows gold and diamonds; prestige joins them on the tab that spends it.
void ShopLayer::refresUserInfo() {
    frame()->show("purse_shengwang", type_ == ShopType::Arena);
}

void ShopLayer::layerNeedReload() {
    list_->removeAllChildren();
    std::vector<ShopListCell*> lines;
    int count = 0;
    for (const auto& [id, good] : ShopDescLib::descs) {
        if (static_cast<ShopType>(good.type) != type_) continue;
        // Goods are counted after the tab filter: five goods of one tab take slots 0, 1, 0, 1, 0
        // and make three lines.
        const int slot = count++ % kGoodsPerLine;
        if (slot == 0) lines.push_back(list_->addChild(ShopListCell::create(this)));
        if (!lines.back()) return;
        lines.back()->setInfoAtIndex(slot, good);
    }
    const float lineHeight = lines.empty() ? 0 : lines.front()->height();
    list_->setInnerSize({list_->width(), lineHeight * static_cast<float>(lines.size())});
    for (float y = list_->innerSize().height; ShopListCell * line : lines) line->setY(y -= lineHeight);
}

bool ShopListCell::init() {
    ui::Widget* root = addChild(UserControl::ShareUserControl().GetUserContrtol("ShopControl"));
    if (!root) return false;
    root->setName("bg");
    // The cell takes the template's size, and layerNeedReload spaces the lines by that height.
    setSize(root->size());
    return true;
}

void ShopListCell::setInfoAtIndex(int slot, const ShopDescribe& good) {
    // With an odd number of goods the last line is filled for slot 0 only, and slot 1 keeps the
    // state it has in the layout.
    show(numbered("img_", slot));
    showItem(slot, good);
    showPrice(slot, good);
    setText(numbered("lb_level", slot), availability(good, currentRole()));
    changeButton(slot, good);
}

void ShopListCell::showItem(int slot, const ShopDescribe& good) {
    ui::Widget* place = find(numbered("img_bg", slot));
    const auto look = goodsLook(good.item);
    if (!place || !look) return;
    ItemIcon* icon = place->addChild(ItemIcon::create());
    icon->setAnchor(kCentre);
    icon->SetInfo(good.item, good.num);
    icon->SetVisibleInfo(false);
    icon->SetCallBack([code = good.item] { showItemPreview(windowHost(), code); });
    setText(numbered("lb_name", slot), look->name, qualityColor(look->quality));
}

void ShopListCell::showPrice(int slot, const ShopDescribe& good) {
    const bool forPrestige = static_cast<ShopType>(good.type) == ShopType::Arena;
    setText(numbered("lb_dis", slot),
            fmt::format("{}{}", good.usePrice, tr(forPrestige ? "currency.pvpPoints" : "currency.money")));
    setPicture(numbered("img_price", slot), forPrestige ? "honour.png" : "diamond.png");
    ui::Widget* normal = find(numbered("lb_normal", slot));
    // Prestige goods stop here, so only prices in diamonds show the old price struck through.
    if (!normal || forPrestige) return;
    normal->addChild(RichLabel::getRichLabel(fmt::format("{}{}", good.oldPrice, tr("currency.money")), 0xA9A3C9, 18,
                                             RichLabel::kStrikeThrough));
}

void ShopListCell::changeButton(int slot, const ShopDescribe& good) {
    constexpr Vec2 kButtonPlace{146, -22};
    ui::Widget* card = find(numbered("img_", slot));
    const Purchase verdict = getGoodCanBuy(good, currentRole());
    // When the VIP level is too low, the buy button gives way to one that closes the shop and
    // opens the recharge module.
    if (verdict == Purchase::NeedsVip) {
        addButton(card, "charge", "shengjivip_bwb001.png", KAButtonType::SmallGold, kButtonPlace, [this] {
            KASound::PlayOtherBtnSound();
            holder_->removeLayer();
            openModule(Module::Recharge);
        });
        return;
    }
    // The handler holds good by reference, so callers must pass an entry that outlives the button,
    // as layerNeedReload does with the table's own. A lack of diamonds leaves the button enabled,
    // because buy then offers a recharge; SoldOut, NeedsLevel and NeedsPoints disable it.
    addButton(card, numbered("btn_buy", slot), "goumai-wb.png", KAButtonType::SmallGold, kButtonPlace, [&good] {
        buy(good);
    })->setEnabled(verdict == Purchase::Allowed || verdict == Purchase::NeedsDiamonds);
}

}  // namespace kx
