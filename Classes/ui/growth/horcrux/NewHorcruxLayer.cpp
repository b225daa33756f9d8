/*
 * Shows the role's weapon with its fate sockets on one side and its level, stats, upgrade price
 * and advance requirements on the other. Both buttons just send a request; the window changes when
 * "SpiritStrengthen" or "EvolutionStrengthen" comes back and the profile is read again. makeData
 * turns the current stage into requirements_, which both the table and the test for a complete
 * advance read, so it has to run before either is refreshed. An upgrade redraws the right side
 * alone, while an advance also rebuilds the sockets and the requirement rows.
 */
#include "ui/growth/horcrux/NewHorcruxLayer.h"

#include <fmt/format.h>

#include "core/app/KASound.h"
#include "core/net/KAAction.h"
#include "core/net/ResponseData.h"
#include "data/EquipTables.h"
#include "data/GrowthTables.h"
#include "ui/growth/fates/FateRules.h"
#include "ui/growth/fates/LifeSqItem.h"
#include "ui/growth/horcrux/WeaponView.h"
#include "ui/kit/CTableView.h"
#include "ui/kit/GuideSteps.h"
#include "ui/kit/KAButton.h"
#include "ui/kit/WeakTips.h"
#include "world/city/PathfindManager.h"
#include "world/view/EffectManager.h"

namespace kx {
namespace {

using Kind = WeaponRequirement::Kind;

constexpr int kTableTag = 999;
constexpr int kTablePriority = -202;
constexpr int kGoButtonPriority = kTablePriority - 1;
constexpr int kAdvancedPrompt = 30;

/// Puts out the HUD's hint that the weapon can advance.
void withdrawAdvanceHint() {
    postNotification("backpack", Payload::ofText("wuqi_false"));
}

// The code comes from a Mission requirement: 1031 stands for area 103 at difficulty 1.
void itemButtonClick(int missionCode) {
    PathfindManager::getInstance().findPath(PathfindType::Mission, missionCode);
    postNotification("CloseAllLayer");
}

}  // namespace

bool NewHorcruxLayer::init() {
    makeData();
    if (!UITemplat::init() || !loadContent("UIWeaponLayer.json") || !makeView()) return false;
    refreshLeftView();
    refreshRightView();
    passGuideStep({kHorcruxGuide});
    return true;
}

void NewHorcruxLayer::onEnter() {
    UITemplat::onEnter();
    observeOnStage("SpiritStrengthen", [this](const ResponseData& reply) { onUpgraded(reply); });
    observeOnStage("EvolutionStrengthen", [this](const ResponseData& reply) { onAdvanced(reply); });
}

void NewHorcruxLayer::makeData() {
    const WeaponDesc* stage = weaponStage();
    // Without a stage row the list is empty, which an all-of test would take for complete;
    // refreshRightView therefore checks the stage as well.
    requirements_ = stage ? advanceRequirements(*stage, currentRole()) : std::vector<WeaponRequirement>();
}

bool NewHorcruxLayer::makeView() {
    ui::Widget* pattern = content()->find("requirement");
    if (!pattern) return false;
    content()->show("horcrux_page");
    // Both callbacks read requirements_ through `this` when the table asks, so a new list needs a
    // reload() but no new table.
    const auto fill = [this, pattern](ui::TableCell* cell, int index) {
        fillRequirement(*cell->addChild(pattern->clone()), requirements_[index]);
    };
    table_ = content()->addChild(
        CTableView::create({pattern->size(), [this] { return static_cast<int>(requirements_.size()); }, fill},
                           {350, 165}, ui::Axis::Vertical));
    table_->setTag(kTableTag);
    table_->setPosition({564, 320});
    table_->setTouchPriority(kTablePriority);

    addButton(content(), "Button_sj", "shengji_mwb001.png", KAButtonType::Gold, {739, 77}, [this] {
        // Noted before the request goes out, because announceUpgrade works out the gain by
        // comparing this with the profile's level at the reply.
        levelBeforeUpgrade_ = currentRole().weaponStrengthLevel;
        KAAction::SendSpiritStrength();
    });
    addButton(content(), "Button_jj", "jinjiew_swb001.png", KAButtonType::Plain, {739, 285},
              [] { KAAction::SendEvolutionStrengthen(); });
    return true;
}

void NewHorcruxLayer::fillRequirement(ui::Widget& cell, const WeaponRequirement& row) {
    cell.setVisible(true);
    if (row.kind == Kind::LastStage) return cell.setText("last_stage", row.caption());
    const bool isMission = row.kind == Kind::Mission;
    cell.setText("caption", row.caption());
    // A mission's value is an area name and stays green whether met or not; the others are white
    // when met and red while still open.
    cell.setText("value", row.valueText(), isMission ? ui::palette::kGreen : row.met ? kWhite : ui::palette::kRed);
    // The value follows its caption, whose length depends on the language and, for a material, on its name.
    constexpr float kValueGap = 8;
    ui::Widget* caption = cell.find("caption");
    if (ui::Widget* value = cell.find("value"); caption && value)
        value->setX(caption->x() + caption->width() + kValueGap);
    cell.show("achieved", row.met);
    ui::Widget* go = cell.find("go");
    if (!go || !isMission || row.met) return;
    go->setVisible(true);
    go->setTag(row.value);
    // The code is captured by value because `row` refers into requirements_, which makeData
    // replaces after an advance.
    go->onTap([code = row.value] { itemButtonClick(code); });
    go->takeTouchesAt(kGoButtonPriority);
}

void NewHorcruxLayer::refreshLeftView() {
    // The places are ImageView__0 to ImageView__7, and one the layout lacks is skipped. The old
    // socket is taken out first, or refreshes would stack sockets on top of each other.
    for (int socket = 0; socket < kWeaponSocketCount; ++socket) {
        ui::Widget* place = content()->findIfAny(fmt::format("ImageView__{}", socket));
        if (!place) continue;
        place->removeAllChildren();
        place->addChild(makeSocket(socket, *this));
    }
    if (weaponStage()) content()->setPicture("weapon", weaponPicture());
}

void NewHorcruxLayer::refreshRightView() {
    const WeaponDesc* stage = weaponStage();
    if (stage) showLevelAndStats(*stage);
    const StrengthDescribe* cost = weaponUpgradeCost();
    content()->setText("Label_jb", cost ? UITools::FormatNumber(cost->costCoin) : "",
                       cost && currentRole().gold <= cost->costCoin ? ui::palette::kRed : kWhite);
    content()->enable("Button_sj", canUpgradeWeapon());

    // The last stage's single row counts as unmet, so the hint is put out there too. A stage that
    // asks for nothing passes.
    const bool allMet = stage && std::ranges::all_of(requirements_, &WeaponRequirement::met);
    if (!allMet) withdrawAdvanceHint();
    if (ui::Widget* advance = content()->find("Button_jj")) {
        // It sends even while it is dim: the server has the last word.
        advance->setBright(allMet);
        advance->setTouchable(stage != nullptr);
        advance->setVisible(!stage || stage->level != WeaponDesc::kLastStage);
    }
}

void NewHorcruxLayer::showLevelAndStats(const WeaponDesc& stage) {
    const int level = currentRole().weaponStrengthLevel;
    content()->setText("Label_lv", tr("weapon.weaponDesc_8", {{"levelLimit", stage.levelLimit}}));
    if (ui::Widget* place = content()->find("weapon_level")) {
        place->removeAllChildren();
        place->addChild(EffectManager::getImageNumber(level, "vip-number%c.png"))->setAnchor({0, 0.5f});
    }
    content()->setPicture("Image_name", fmt::format("hunqi_{}_{}.png", stage.profession, stage.id));
    // The suffix names a pair of labels: "gj" puts attack at this level into Label_gj and attack
    // at the next level into Label_jgj.
    for (const auto& [suffix, stat] :
         {std::pair{"gj", &PropertyStruct::attack}, {"fy", &PropertyStruct::defense}, {"sm", &PropertyStruct::blood}}) {
        content()->setNumber(fmt::format("Label_{}", suffix), stage.getProp(level).*stat);
        content()->setText(fmt::format("Label_j{}", suffix), fmt::format("+{}", stage.getProp(level + 1).*stat));
    }
}

void NewHorcruxLayer::playOnWeapon(std::string_view effect) {
    if (ui::Widget* weapon = content()->find("weapon"))
        weapon->addChild(EffectManager::getInstance().getAnimEffect(effect, 1), 1);
}

void NewHorcruxLayer::onUpgraded(const ResponseData& reply) {
    passGuideStep({kHorcruxGuide});
    announceUpgrade(reply, std::exchange(levelBeforeUpgrade_, 0));
    if (!reply.ok()) return;
    refreshRightView();
    playOnWeapon("hunqishengjief");
}

void NewHorcruxLayer::onAdvanced(const ResponseData& reply) {
    if (!reply.ok()) return;
    // The jewel change is applied before the sockets are redrawn, and makeData runs before reload
    // and refreshRightView, which would otherwise show the requirements of the stage just left.
    applyJewelChange(reply.data);
    refreshLeftView();
    makeData();
    table_->reload();
    refreshRightView();
    playOnWeapon("streffect");
    KASound::PlayPetEvolutionSound();
    WeakTipEnum::showPromptWithRetCode(kAdvancedPrompt);
    withdrawAdvanceHint();
}

}  // namespace kx
