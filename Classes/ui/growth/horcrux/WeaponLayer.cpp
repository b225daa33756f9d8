/*
 * Shows the weapon with its aura, a scrolling list of sockets, and the price, chance and effect of
 * the next upgrade. init builds the layout and the buttons, while the figures are first filled in
 * by onEnter through redraw. After that an upgrade reply redraws the whole window and
 * "UpDateFillInSoul" just the sockets. The evolution page opened from here calls redraw too when
 * it leaves.
 */
#include "ui/growth/horcrux/WeaponLayer.h"

#include "core/net/KAAction.h"
#include "core/net/ResponseData.h"
#include "core/player/TaskManager.h"
#include "data/EquipTables.h"
#include "data/GrowthTables.h"
#include "ui/growth/fates/LifeSqItem.h"
#include "ui/growth/horcrux/WeaponEvolutionLayer.h"
#include "ui/growth/horcrux/WeaponRules.h"
#include "ui/growth/horcrux/WeaponView.h"
#include "ui/kit/GuideSteps.h"
#include "ui/kit/KAButton.h"
#include "ui/kit/hud/Modules.h"

namespace kx {

bool WeaponLayer::init() {
    if (!UITemplat::init() || !loadContent("UIWeaponLayer.json")) return false;
    content()->show("weapon_page");
    addButtons();
    passGuideStep({kHorcruxGuide});
    return true;
}

void WeaponLayer::onEnter() {
    UITemplat::onEnter();
    observeOnStage("UpDateFillInSoul", [this] { showSockets(); });
    observeOnStage("SpiritStrengthen", [this](const ResponseData& reply) {
        // Announced with the level noted at the tap, as the profile is expected to hold the new
        // one by now. The redraw follows for a failed reply as well.
        announceUpgrade(reply, levelBeforeUpgrade_);
        redraw();
    });
    redraw();
    TaskManager::getInstance().checkTaskAndUpdate("weaponLayer");
}

void WeaponLayer::addButtons() {
    constexpr auto kHuntSkin = static_cast<KAButtonType>(8);
    constexpr int kEvolutionZ = 2001;
    addButton(content(), "Button_9993", "qianghua_bwb001.png", KAButtonType::LargeGold, {791, 78}, [this] {
        levelBeforeUpgrade_ = currentRole().weaponStrengthLevel;
        KAAction::SendSpiritStrength();
    });
    // The page becomes a sibling in this window's parent and keeps a reference back, through which
    // it asks for the redraw.
    addButton(content(), "Button_10000", "jinhua_wb001.png", KAButtonType::LargePlain, {169, 78},
              [this] { parent()->addChild(WeaponEvolutionLayer::create(this), kEvolutionZ); });
    addButton(content(), "Button_10001", "lianhun_swb001.png", kHuntSkin, {368, 78}, [this] {
        openModule(Module::FindFate);
        // Whether fate hunting is open is read once, when the buttons are built; redraw does not
        // look again.
        removeFromParent();
    })->setEnabled(currentRole().GetModularOpenInfor(Module::FindFate) != 0);
}

void WeaponLayer::redraw() {
    content()->setText("Label_9997", UITools::FormatNumber(currentRole().gold));
    content()->setText("Label_9997_0", UITools::FormatNumber(currentRole().eplPoints));
    showWeaponWithAura(content()->find("ImageView_10006"));
    showSockets();
    showUpgrade();
}

void WeaponLayer::showSockets() {
    constexpr float kSocketRise = 52;  // Its name hangs below it.
    auto* list = content()->find<ui::ScrollView>("socket_list");
    if (!list) return;
    list->removeAllChildren();
    // Heights count from the bottom, so the index is reversed to put socket 0 on top. With an
    // inner height of 960 the pitch is 120: socket 0 lands at 840 + 52 = 892 and socket 7 at 52.
    const float pitch = list->innerSize().height / kWeaponSocketCount;
    for (int socket = 0; socket < kWeaponSocketCount; ++socket) {
        const float bottom = pitch * static_cast<float>(kWeaponSocketCount - 1 - socket);
        list->addChild(makeSocket(socket, *this))->setPosition({list->width() / 2, bottom + kSocketRise});
    }
}

void WeaponLayer::showUpgrade() {
    const RoleProfile& role = currentRole();
    // Set before the early return, so that the button is also turned off when the stage or the
    // price row is missing.
    content()->enable("Button_9993", canUpgradeWeapon());
    const WeaponDesc* stage = weaponStage();
    const StrengthDescribe* cost = weaponUpgradeCost();
    if (!stage || !cost) return;
    showStageName(*content(), "stage_name", *stage);
    content()->setNumber("level_now", role.weaponStrengthLevel);
    content()->setNumber("level_next", role.weaponStrengthLevel + 1);
    showWeaponStats(*content(), "AttLabel_", stage->getProp(role.weaponStrengthLevel));
    showWeaponStats(*content(), "NextAttValue_", stage->getProp(role.weaponStrengthLevel + 1));
    content()->setText("Label_9954_0", UITools::FormatNumber(cost->costCoin),
                       role.gold < cost->costCoin ? ui::palette::kRed : ui::palette::kGreen);
    // Zero or a negative level is shown as a dash instead of a number.
    content()->setText("Label_9954_0_0", stage->level > 0 ? std::to_string(stage->level) : "-");
    content()->setText("Label_9954_0_0_0", std::to_string(cost->probability) + "%");
}

}  // namespace kx
