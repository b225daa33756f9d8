/*
 * Compares the weapon's present stage with the one after it and lists what the step between them
 * asks for. Both init and a successful "EvolutionStrengthen" reply go through redraw, which reads
 * the profile and the tables afresh and passes the stage on to showRequirements. The evolve button
 * just sends the request. When the window leaves, it has its opener redraw, so that the opener
 * shows the new stage.
 */
#include "ui/growth/horcrux/WeaponEvolutionLayer.h"

#include <fmt/format.h>

#include "core/app/KASound.h"
#include "core/net/KAAction.h"
#include "core/net/ResponseData.h"
#include "core/player/RoleProfile.h"
#include "data/GrowthTables.h"
#include "ui/growth/bag/BoardLayer.h"
#include "ui/growth/fates/FateRules.h"
#include "ui/growth/horcrux/WeaponLayer.h"
#include "ui/growth/horcrux/WeaponRules.h"
#include "ui/growth/horcrux/WeaponView.h"
#include "ui/kit/Indicators.h"
#include "ui/kit/ItemIcon.h"
#include "ui/kit/KAButton.h"

namespace kx {
namespace {

constexpr auto kBackSkin = static_cast<KAButtonType>(7);
constexpr auto kEvolveSkin = static_cast<KAButtonType>(5);
constexpr size_t kRequirementPanels = 4;
/// A material's icon, shrunk into the requirement's slot.
constexpr float kMaterialScale = 0.7f;

}  // namespace

WeaponEvolutionLayer::WeaponEvolutionLayer(WeaponLayer* opener) : opener_(opener) {}

bool WeaponEvolutionLayer::init() {
    if (!UITemplat::init() || !loadContent("UIEvolutionLayer.json", TouchPriority::kWindowFrame)) return false;
    addButton(content(), "Button_10000_0", "fanhui_wb001.png", kBackSkin, {169, 78}, [this] {
        KASound::PlayCancleBtnSound();
        removeFromParent();
    });
    addButton(content(), "Button_10115_0_1_0", "jinhua-bwb.png", kEvolveSkin, {791, 78}, [] {
        KASound::PlayOtherBtnSound();
        KAAction::SendEvolutionStrengthen();
    });
    if (ui::Widget* place = content()->find("ImageView_9951_0")) place->addChild(UpdateIndicate::create());
    redraw();
    return true;
}

void WeaponEvolutionLayer::onEnter() {
    UITemplat::onEnter();
    observeOnStage("EvolutionStrengthen", [this](const ResponseData& reply) {
        if (!reply.ok()) return;
        applyJewelChange(reply.data);
        redraw();
    });
}

void WeaponEvolutionLayer::onExit() {
    UITemplat::onExit();
    // The reference is weak, so an opener that has gone first is skipped here.
    if (opener_) opener_->redraw();
}

void WeaponEvolutionLayer::redraw() {
    const RoleProfile& role = currentRole();
    content()->setText("Label_10125_0_0", UITools::FormatNumber(role.gold));
    content()->setText("Label_9997_0_0_0_0", UITools::FormatNumber(role.eplPoints));
    showWeaponWithAura(content()->find("ImageView_11252"));

    const WeaponDesc* stage = weaponStage();
    // Null at the last stage, and also when the table has no following row. Either way the
    // comparison is hidden and the button disabled; unmet requirements do not disable it.
    const WeaponDesc* next = stage && stage->level != WeaponDesc::kLastStage ? weaponStage(1) : nullptr;
    for (const char* name : {"next_stage", "ImageView_9951_0"}) content()->show(name, next != nullptr);
    content()->enable("Button_10115_0_1_0", next != nullptr);
    if (!stage) return;
    showStageName(*content(), "StageName", *stage);
    showWeaponStats(*content(), "AttValue_", stage->getProp(role.weaponStrengthLevel));
    showRequirements(*stage);
    if (!next) return;
    showStageName(*content(), "NextStageName", *next);
    // Both stages are read at the same strengthening level, so the difference on screen comes from
    // the stage alone.
    showWeaponStats(*content(), "NextAttValue_", next->getProp(role.weaponStrengthLevel));
}

void WeaponEvolutionLayer::showRequirements(const WeaponDesc& stage) {
    const auto rows = advanceRequirements(stage, currentRole());
    // Rows past the fourth are not shown. As advanceRequirements moves open rows forward from the
    // third on, a list of level, rank, a met mission and two open materials shows the level, the
    // rank and both materials, and leaves out the mission.
    for (size_t i = 0; i < kRequirementPanels; ++i) {
        const auto numbered = [i](std::string_view stem) { return fmt::format("{}_{}", stem, i); };
        content()->show(numbered("Panel"), i < rows.size());
        if (i >= rows.size()) continue;
        const WeaponRequirement& row = rows[i];
        showRequirementPicture(*content()->find(numbered("RewardImage")), row);
        content()->setPicture(numbered("RewordColor"), row.met ? "frame_1.png" : "frame_0.png");
        content()->setText(numbered("NameExLabel"), row.caption());
        content()->setText(numbered("Number"), row.valueText(), row.met ? ui::palette::kGreen : ui::palette::kRed);
    }
}

void WeaponEvolutionLayer::showRequirementPicture(ui::Widget& place, const WeaponRequirement& row) {
    place.removeAllChildren();
    if (row.kind != WeaponRequirement::Kind::Material) {
        // The kind's number is part of the file name, RoleLevel giving requirement_1.png, so
        // renumbering the enum would change the pictures.
        return place.setPicture(fmt::format("requirement_{}.png", static_cast<int>(row.kind)));
    }
    place.setPicture({});
    ItemIcon* icon = place.addChild(ItemIcon::create());
    icon->SetInfo(row.item);
    icon->SetVisibleInfo(false);
    icon->setScale(kMaterialScale);
    // Shifts the icon by half its drawn size: one of 100 x 100 goes to (-35, -35).
    icon->setPosition(Vec2{-icon->width(), -icon->height()} * (kMaterialScale / 2));
    // The item code is copied, because `row` belongs to a list local to showRequirements that is
    // gone by the time of a tap.
    icon->SetCallBack([this, code = row.item] {
        KASound::PlayOtherBtnSound();
        BoardLayer::showSources(this, code);
    });
}

}  // namespace kx
