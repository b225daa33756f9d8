/*
 * Keeps the HUD's role widgets in step with the current role's profile. Entering the stage
 * subscribes to named events and draws everything once; from then on an event redraws its own
 * group of widgets. The purse events go through RefreshMoney, which passes on to experience and
 * level. A gain in power takes a longer way: the old figure stays on the HUD while the roll plays,
 * and the roll's callback writes the new one.
 */
#include "ui/kit/hud/RoleStatus.h"

#include <fmt/format.h>

#include "core/player/RoleProfile.h"
#include "data/EconomyTables.h"
#include "data/LevelTables.h"
#include "data/RoleTables.h"
#include "engine/scene/Director.h"
#include "ui/kit/Indicators.h"
#include "ui/kit/UITools.h"
#include "ui/kit/hud/FightValueRoll.h"
#include "ui/kit/hud/TaskTracker.h"
#include "world/view/EffectManager.h"

namespace kx {
namespace {

constexpr int kLevelTag = 100101;
constexpr int kFightValueTag = 100102;
constexpr int kVipWordTag = 100103;
constexpr int kVipLevelTag = 100104;
constexpr int kRollZ = 3000;

/// A number in pictures, shrunk to fit the box.
Node* numberWithin(Size box, int value, std::string_view digits, int spacing) {
    // The factor is the smallest of 1 and the two ratios, so the number keeps its shape and is
    // never enlarged. A picture 80 wide and 20 high in a box of 40 by 20 is drawn at 0.5.
    Sprite* number = EffectManager::getImageNumber(value, digits, "%d", true, spacing);
    number->setScale(std::min({1.0f, box.width / number->width(), box.height / number->height()}));
    return number;
}

}  // namespace

bool RoleStatus::init() {
    experience_ = addChild(BloodBar::create());
    experience_->setName("experienceBar");
    experience_->LoadTextureBar("jingyantiao-bk.png", "jingyantiao-dt.png");
    // Stretched sideways only, by the ratio of the real screen width to the layout's.
    experience_->setScaleX(visibleSize().width / UITools::kLayoutSize.width);
    experience_->SetGroundTop(false);
    return true;
}

void RoleStatus::onEnter() {
    Node::onEnter();
    for (const char* name :
         {"modularChange", "coinChange", "BuyCount", "ChargeResult", "ReceiveMessage", "HandleNews"}) {
        observeOnStage(name, [this] { RefreshMoney(); });
    }
    observeOnStage("updateVip", [this] { upDateVipInfo(); });
    // Only the number 1 counts as a rise; any other value just redraws the figure.
    observeOnStage("FightValueChange", [this](int rose) { upFightChange(rose == 1); });
    // The events report later changes only, so the first values are drawn here.
    RefreshRoleInfo();
    upDateVipInfo();
    RefreshMoney();
}

// A null content only clears the tag, which is how the VIP number disappears. Two tags on one
// widget let two pictures share it. Without the widget nothing is attached.
void RoleStatus::putOn(std::string_view widget, int tag, Node* content, Vec2 position) {
    ui::Widget* holder = layout_->find(widget);
    if (!holder) return;
    holder->removeChildByTag(tag);
    if (content) holder->addChild(content, 1, tag)->setPosition(position);
}

void RoleStatus::RefreshRoleInfo() {
    const RoleProfile& role = currentRole();
    layout_->setText("ML_Role_Name", role.roleName);
    if (const RoleDescribe* hero = RoleDescLib::getRoleDesc(role.profession)) {
        layout_->setPicture("ML_RoleHeadBtn", hero->keyName + "-head1.png");
    }
    RefreshFight();
}

void RoleStatus::RefreshMoney() {
    const RoleProfile& role = currentRole();
    const VipDescribe* vip = VipDescLib::getVipDesc(role.vipLevel);
    // A limit of 0 stands for a missing VIP row: the stamina text then stays as it was, and the
    // bar below shows empty instead of dividing by zero.
    const int limit = vip ? vip->restLimit : 0;
    layout_->setText("Label_6574", UITools::FormatNumber(role.gold));
    layout_->setText("Label_6574_0", UITools::FormatNumber(role.diamonds));
    if (vip) layout_->setText("ML_Rest_Info", fmt::format("{}/{}", role.stamina, limit));
    // Multiplied in 64 bits before the division, so large stamina values cannot overflow. The
    // fraction is dropped: 50 of 120 gives 41.
    layout_->setPercent("LoadingBar_Rest", limit > 0 ? static_cast<float>(role.stamina * int64_t{100} / limit) : 0);
    RefreshExp();
}

void RoleStatus::RefreshExp() {
    const RoleProfile& role = currentRole();
    const LevelLib& curve = *LevelLib::getInstance();
    const int first = curve.getMinExp(role.level());
    const int next = curve.getMaxExp(role.level());
    // A negative upper bound marks the last level, where the bar is drawn full as 1 of 1.
    // Elsewhere it counts from the level's own start: with bounds 300 and 500, an experience of
    // 350 shows as 50 of 200.
    const bool atTop = next < 0;
    experience_->SetMaxValue(static_cast<float>(atTop ? 1 : next - first));
    experience_->SetValue(static_cast<float>(atTop ? 1 : role.exp - first));
    refreshLevel();
}

void RoleStatus::refreshLevel() {
    putOn("ML_RoleLevel", kLevelTag, numberWithin({40, 20}, currentRole().level(), "level-number%c.png", -3), {});
}

void RoleStatus::RefreshFight() {
    putOn("ML_FightBk", kFightValueTag, numberWithin({104, 24}, currentRole().fightValue, "shanghai1-%c.png", -5),
          {10, 0});
}

void RoleStatus::upDateVipInfo() {
    const int level = currentRole().vipLevel;
    const bool member = level > 0;
    // At level 0 the word turns grey and moves to the middle, as no number stands beside it.
    putOn("Button_30951", kVipWordTag, ui::ImageView::create(member ? "vip-wb.png" : "vip0gray-wb.png"),
          {member ? -10.0f : 0.0f, 0});
    putOn("Button_30951", kVipLevelTag, member ? numberWithin({22, 22}, level, "vip-number%c.png", -3) : nullptr,
          {18, 0});
}

void RoleStatus::upFightChange(bool rose) {
    if (!rose) return RefreshFight();
    // A frame later, when a quest handed in by the same reply has begun its flourish.
    scheduleOnce("powerRoll", 0, [this] { rollPowerGain(); });
}

void RoleStatus::rollPowerGain() {
    // The flourish stands in the middle of the screen too, and the figures would roll unseen beneath it.
    constexpr float kFlourishCheckSeconds = 0.2f;
    // Looks again every 0.2 seconds until no node of that name is left on the HUD.
    if (parent()->nodeNamed(kTaskFlourishName)) {
        return scheduleOnce("powerRoll", kFlourishCheckSeconds, [this] { rollPowerGain(); });
    }
    // A second gain during a roll replaces the first, so two never overlap. The weak reference
    // does not keep a finished roll alive.
    if (roll_) roll_->removeFromParent();
    // On the HUD itself, so that it shows over the window in which the power was gained.
    roll_ = parent()->addChildAt(FightValueRoll::create(currentRole().fightValueGain, [this] { RefreshFight(); }),
                                 visibleSize().centre(), kRollZ);
    roll_->setName(std::string(kFightRollName));
}

}  // namespace kx
