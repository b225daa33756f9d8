/*
 * Fills the VIP panel from the current role: its level in digits and, below the top level, the
 * progress to the next one. It refreshes on entering the stage and again at each "updateVip". At
 * the top level, or when the next level has no table row, the progress widgets are hidden and the
 * refresh stops early.
 */
#include "ui/social/vip/VipBoardLayer.h"

#include <fmt/format.h>

#include "core/player/RoleProfile.h"
#include "data/EconomyTables.h"
#include "ui/kit/UITools.h"
#include "world/view/EffectManager.h"

namespace kx {

void showVipDigits(Node* place, int level) {
    if (!place) return;
    place->removeAllChildren();
    place->addChild(EffectManager::getImageNumber(level, "vip_number_%c.png"))->setAnchor({0, 0.5f});
}

bool VipBoardLayer::init() {
    setZOrder(kZOrder);
    root_ = addChild(UITools::loadLayout("UIVipBoard.json"));
    return root_ != nullptr;
}

void VipBoardLayer::onEnter() {
    Layer::onEnter();
    observeOnStage("updateVip", [this] { upDateVipdetail(); });
    upDateVipdetail();
}

void VipBoardLayer::upDateVipdetail() {
    const RoleProfile& role = currentRole();
    showVipDigits(root_->find("VipLevelDigits"), role.vipLevel);
    const VipDescribe* next = role.vipLevel < kTopVipLevel ? VipDescLib::getVipDesc(role.vipLevel + 1) : nullptr;
    for (const char* name : {"VipDiamandImg", "VipNextLevelDiaDes", "VipNextLevelDes"}) root_->show(name, next);
    root_->show("VipTop", role.vipLevel >= kTopVipLevel);
    if (!next) return;

    // 150 points of 600 give 25 percent; a level that asks for nothing counts as reached, which
    // also avoids a division by zero.
    const float share = next->expirence > 0 ? static_cast<float>(role.vipExp) / static_cast<float>(next->expirence) : 1;
    root_->setPercent("VipDiamandProgress", share * 100);
    root_->setText("VipDiamandProgressValue", fmt::format("{}/{}", role.vipExp, next->expirence));
    // Widened before the subtraction, so the difference cannot overflow an int.
    root_->setNumber("VipNextLevelDiaValue", int64_t{next->expirence} - role.vipExp);
    showVipDigits(root_->find("VipNextLevelDigits"), role.vipLevel + 1);
}

}  // namespace kx
