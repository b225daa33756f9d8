#include "ui/growth/bag/PinjieUpLayer.h"

#include <fmt/format.h>

#include "data/GrowthTables.h"
#include "data/SysConfig.h"
#include "engine/action/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "ui/growth/bag/GrearLayer.h"
#include "ui/kit/Blockers.h"
#include "ui/kit/GuideSteps.h"
#include "ui/kit/Indicators.h"
#include "ui/kit/KAButton.h"
#include "ui/kit/Stars.h"
#include "ui/kit/UITools.h"
#include "ui/kit/hud/Modules.h"
#include "world/combat/FighterInfo.h"
#include "world/render/RoleShow.h"
#include "world/view/EffectManager.h"

namespace kx {
namespace {

constexpr int kResultPriority = -229;
/// Ahead of the result itself, which takes every other touch.
constexpr int kViewButtonPriority = kResultPriority - 1;
constexpr Vec2 kEmblemCentre{220, 415};
constexpr int kEffectZ = 99;

/// The labels of a column begin alike: "jc" before, "ts" after.
void showColumn(ui::Layout& layout, const std::string& prefix, FighterInfo& fighter, int rank) {
    fighter.roleProperty->sources.rank = rank;
    fighter.updateProp();
    const std::pair<const char*, int> rows[]{
        {"duanwei", rank},
        {"shengming", fighter.prop.blood},
        {"gongji", fighter.prop.attack},
        {"fangyu", fighter.prop.defense},
        {"mingzhong", fighter.prop.shooting},
        {"zdl", fighter.getFightValue()},
    };
    for (const auto& [name, value] : rows) layout.setNumber(prefix + name, value);
}

}  // namespace

bool PinjieUpLayer::init() {
    setTouchPriority(kResultPriority);
    setTouchEnabled(true);
    if (!makeView()) return false;
    scheduleOnce("title", 0.1f, [this] { changeTitle(); });
    passGuideStep({14});
    return true;
}

bool PinjieUpLayer::makeView() {
    addChild(ColorLayer::create({0, 0, 0, 225}));
    layout_ = UITools::addLayout(this, "LevelUpLayer.json", kViewButtonPriority);
    if (!layout_) return false;
    const RoleProfile& role = currentRole();
    layout_->addChildAt(RoleShow::getRoleShow(role.profession, role.fashionId), {0.24f * layout_->width(), 130});
    if (Node* rays = layout_->find("ImageView_146272")) rays->run(act::forever(act::rotateBy(2, -90)));
    showStats();
    showEmblem();

    UpdateIndicate* arrows = UpdateIndicate::create();
    arrows->setRotate(true);
    arrows->setRotation(90);
    layout_->addChildAt(arrows, {717, 510});

    const bool opensCardSlot = std::ranges::count(SysConfig::cardGrooveOpen, role.roleRank) > 0;
    layout_->show("Label_146294", opensCardSlot);
    addButton(layout_, "Button_146295", "chakan_swb001.png", static_cast<KAButtonType>(8), {790, 129}, [this] {
        chakanBtnClick();
    })->setVisible(opensCardSlot);
    return true;
}

void PinjieUpLayer::showStats() {
    const RoleProfile& role = currentRole();
    FighterInfo* fighter = FighterInfo::createWithRole(role);
    showColumn(*layout_, "jc", *fighter, role.roleRank - 1);
    fighter->roleProperty->sources.magicStones.clear();
    showColumn(*layout_, "ts", *fighter, role.roleRank);
}

void PinjieUpLayer::showEmblem() {
    const int rank = currentRole().roleRank;
    const RoleMagicDescribe* row = rank > 0 ? RoleMagicLib::getLevelDesc(rank) : nullptr;
    if (!row) return;
    emblem_ = layout_->addChildAt(ui::ImageView::create(fmt::format("zshdi_{}.png", row->color)), kEmblemCentre);
    emblem_->addChild(ui::ImageView::create(fmt::format("zshlevel_{}.png", rank)));
    emblem_->setCascadesOpacity(true);
    emblem_->setOpacity(0);
    emblem_->run(act::fadeIn(0.5f));
}

void PinjieUpLayer::changeTitle() {
    constexpr int kBursts = 5;
    layout_->addChildAt(EffectManager::getInstance().getAnimEffect("pinjietishengtexiao1", 1), kEmblemCentre, kEffectZ);
    if (emblem_) {
        emblem_->stopAllActions();
        emblem_->setOpacity(255);
        for (int i = 0; i < kBursts; ++i) {
            emblem_->addChildAt(ParticleSystem::create("pics/particle/staref02.plist"),
                                emblem_->localBounds().origin() + emblem_->size().at({0.25f * i, 0.3f}));
        }
    }
    schedule("stars", 2.0f / 3, [this] { addEff_Star(*this); });
}

void PinjieUpLayer::chakanBtnClick() {
    close();
    postNotification("CloseAllLayer");
    openModule(Module::Cards);
}

void PinjieUpLayer::close() {
    if (auto* gear = dynamic_cast<GrearLayer*>(parent())) gear->setLabelVisible(true);
    TapGuard::raise();
    removeFromParent();
    postNotification("shengjiela");
}

}  // namespace kx
