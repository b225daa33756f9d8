/*
 * Shows the gift for the first recharge and lets the player claim it. The button sends the
 * request, and the observer set in onEnter() handles the reply.
 */
#include "ui/social/recharge/UIFirstChargeLayer.h"

#include "core/app/KASound.h"
#include "core/net/KAAction.h"
#include "core/net/ResponseData.h"
#include "core/player/RoleProfile.h"
#include "data/EconomyTables.h"
#include "ui/kit/Blockers.h"
#include "ui/kit/ItemIcon.h"
#include "ui/kit/KAButton.h"
#include "ui/kit/TouchPriority.h"
#include "ui/kit/UITools.h"

namespace kx {

bool UIFirstChargeLayer::init() {
    constexpr int kWindowZ = 13;
    setZOrder(kWindowZ);
    addChild(NoTouchLayer::create());
    root_ = UITools::addLayout(this, "FirstCharge.json", TouchPriority::kWindowContent);
    ui::Widget* board = root_ ? root_->find("img_bground") : nullptr;
    if (!board) return false;

    root_->onTap("btn_close", [this] {
        KASound::PlayCancleBtnSound();
        removeFromParent();
    });
    addButton(board, "btn_take", "lijilingqu_wb_001.png", KAButtonType::LargeGold, {230, -180}, [] {
        // The button can be pressed only if the role has a first recharge on record when the
        // window is built.
        KAAction::sendFirstChargeReward();
    })->setEnabled(currentRole().firstRechargeId > 0);
    addGiftIcons(*board);
    return true;
}

void UIFirstChargeLayer::onEnter() {
    Layer::onEnter();
    observeOnStage("FirstChargeReward", [this](const ResponseData& reply) {
        // A failed claim leaves the button enabled for another try; a successful one disables it.
        if (!reply.ok()) return;
        KASound::PlayGetRewardSound();
        root_->enable("btn_take", false);
        postNotification("showTip");
    });
}

void UIFirstChargeLayer::addGiftIcons(Node& board) {
    const RechargeDescribe* product = RechargeDescLib::getVipDesc(1);
    if (!product) return;
    // A copy, because the coins are put in front of the items and the product table must stay
    // unchanged.
    std::vector<MaterialInfo> gifts = product->firstChargeItem;
    if (product->firstChargeCoin > 0) gifts.insert(gifts.begin(), {"M190001", product->firstChargeCoin});
    // Our icons carry their names beneath them and are wider than the board was drawn for: from 0.4 widths left of
    // the middle the fourth name would run past the board's right edge.
    for (float place = -0.7f; const auto& [code, count] : gifts) {
        ItemIcon* icon = board.addChild(ItemIcon::create());
        icon->SetInfo(code, count);
        // Places run -0.7, 0.3, 1.3 and so on in icon widths: icons 100 wide stand at x -70, 30
        // and 130. The width is the icon's own, so spacing follows its size.
        icon->setPosition({place++ * icon->width(), -130});
    }
}

}  // namespace kx
