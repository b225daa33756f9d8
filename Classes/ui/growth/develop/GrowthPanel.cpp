/*
 * Gives the full-screen panels their shared behaviour: a curtain under a layout, closing on a
 * broadcast, and a slide in which one panel replaces another. Changing what is worn takes two
 * steps: the tap only sends a request or opens a chooser, and the panel closes later, when the
 * matching notification arrives.
 */
#include "ui/growth/develop/GrowthPanel.h"

#include "core/app/KASound.h"
#include "core/net/KAAction.h"
#include "core/net/ResponseData.h"
#include "core/player/CardManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "ui/growth/bag/Selection.h"
#include "ui/growth/cards/Choosers.h"
#include "ui/growth/develop/GrowthSheet.h"
#include "ui/kit/Blockers.h"
#include "ui/kit/GuideSteps.h"
#include "ui/kit/UITools.h"

namespace kx {
namespace {

constexpr int kSlideTag = 1;
constexpr float kSlideSeconds = 0.2f;

}  // namespace

bool GrowthPanel::loadPanel(std::string_view layoutName, int z) {
    addChild(MaskLayer::createMaskWithColor({0, 0, 0, 180}), -1);
    root_ = addChild(UITools::loadLayout(layoutName), z);
    return root_.get() != nullptr;
}

void GrowthPanel::onEnter() {
    WidgetLayer::onEnter();
    observeOnStage("CloseAllLayer", [this] { removeFromParent(); });
}

bool GrowthPanel::onTouchBegan(const Touch& touch) {
    // The touch is claimed even during a slide, when the widgets are not offered it, so a tap
    // neither presses a moving button nor reaches what lies below.
    if (!isRunningAction(kSlideTag)) WidgetLayer::onTouchBegan(touch);
    return true;
}

void GrowthPanel::handOver(GrowthPanel* next, Slide slide, std::function<void()> afterClosing) {
    // With a width of 960, `next` starts at 960 for Forward and at -960 for Back, and this panel
    // leaves by the opposite side.
    const float offset = visibleSize().width * static_cast<int>(slide);
    parent()->addChildAt(next, {offset, 0}, zOrder());
    next->run(act::moveTo(kSlideSeconds, {0, 0}), kSlideTag);
    const auto close = [this, afterClosing = std::move(afterClosing)] {
        removeFromParent();
        if (afterClosing) afterClosing();
    };
    run(act::sequence({act::moveTo(kSlideSeconds, {-offset, 0}), act::call(close)}), kSlideTag);
}

void GrowthPanel::changeWorn() {
    KASound::PlayOtherBtnSound();
    // Looked up at the tap, so that "on" or "off" follows what is worn now.
    const auto owned = ownedGrowable(kind_, number_);
    if (!owned) return;
    if (!isCard()) {
        KAAction::SendChangedEquip(owned->isWorn ? "off" : "on", number_);
    } else if (CardListLayer* chooser = addChild(CardListLayer::create(), kAboveLayoutZ)) {
        chooser->setInfor(ChooserMode::Inlay, currentRole().profession, owned->type,
                          CardManager::getIsWearSkill(number_), kNoGrowable);
    }
}

void GrowthPanel::observeWornChange() {
    if (isCard()) {
        observeOnStage("RemoveCardDetail", [this] { removeFromParent(); });
        return;
    }
    observeOnStage("ChangeEquip", [this](const ResponseData& reply) {
        // A refused change leaves the panel open.
        if (!reply.ok()) return;
        KASound::playEffectSound("UI_1");
        // This needs the parent, which the panel no longer has once it is removed.
        hideSelection(parent());
        removeFromParent();
        passGuideStep({8, 20});
    });
}

void GrowthPanel::passOpeningGuide() const {
    if (isCard()) {
        passGuideStep({24});
    } else {
        passGuideStep({8, 20, 27});
    }
}

std::string GrowthPanel::named(std::string_view rest) const {
    return widgetName(kind_, rest);
}

}  // namespace kx
