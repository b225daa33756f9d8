/*
 * Shows the way out of a battle, with a fading defeat screen when the result is a failure. The
 * result has to be set first because onEnter reads it once; while the layer is on stage, a
 * successful "PveEnter" reply starts the stored level.
 */
#include "ui/missions/fight/CheckOutLayer.h"

#include "core/net/ResponseData.h"
#include "data/MissionTables.h"
#include "engine/action/Actions.h"
#include "ui/kit/KAButton.h"
#include "ui/kit/TouchPriority.h"
#include "ui/kit/UITools.h"
#include "ui/missions/fight/AfterBattle.h"
#include "world/battle/BaseBattle.h"

namespace kx {
namespace {

void goBack() {
    // Passes on the level just fought, so that it is selected again if a selection scene opens.
    returnFromMission(currentBattle()->pveDesc().id);
}

}  // namespace

CheckOutLayer::CheckOutLayer() : WidgetLayer(TouchPriority::kWindowContent) {}

bool CheckOutLayer::init() {
    // Higher than FightLayer's 65535, so the screen covers the battle's controls.
    constexpr int kAboveTheHud = 65538;
    setZOrder(kAboveTheHud);
    ui::Layout* layout = addChild(UITools::loadLayout("CheckOutLayer.json"));
    if (!layout) return false;
    layout->setPosition(UITools::CalculateUIPoint(UIalignment::Right, layout->size()));
    onTap("ReturnBtn", goBack);
    return true;
}

void CheckOutLayer::onEnter() {
    WidgetLayer::onEnter();
    if (result_ == kFailure) showFailure();
    observeOnStage("PveEnter", [this](const ResponseData& reply) {
        if (reply.ok()) enterMissionAlone(levelId_);
    });
}

void CheckOutLayer::showFailure() {
    constexpr float kFadeSeconds = 2;
    const float middle = width() / 2;
    // The failure screen brings its own return button, which leads to the same place.
    hide("ReturnBtn");
    for (ui::Widget* piece :
         std::initializer_list<ui::Widget*>{addChildAt(ui::ImageView::create("zhandoushibai-dt001.png"), {middle, 320}),
                                            addChildAt(ui::ImageView::create("zhandoushibai-wb001.png"), {middle, 420}),
                                            addButton(this, "FailedReturnBtn", "huicheng_bwb001.png",
                                                      KAButtonType::LargeGold, {middle, 120}, goBack)}) {
        // Lets a piece's children, such as a button's caption, fade with it.
        piece->setCascadesOpacity(true);
        piece->setOpacity(0);
        piece->run(act::fadeIn(kFadeSeconds));
    }
}

}  // namespace kx
