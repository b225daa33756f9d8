/*
 * Shows an armature that plays an opening, an idle loop and a closing movement, in front of two
 * copies of a picture that scroll endlessly to the left. The constructor loads and places
 * everything; `open` starts the scrolling and the opening, whose completion switches to the idle
 * loop and hangs the effects on the armature. `close` plays the last movement and takes the
 * effects off, while the scrolling goes on.
 */
#include "core/startup/Cover.h"

#include "engine/ui/Armature.h"
#include "world/view/EffectManager.h"

namespace kx {
namespace {

constexpr const char* kArmatureFile = "anim/anim/coverAnim.ExportJson";
constexpr std::string_view kOpening = "kaishi";
constexpr std::string_view kIdling = "xunhuan";
constexpr std::string_view kClosing = "jieshu";

struct CoverEffect {
    std::string_view name;
    Vec2 place;  // In the armature, on a weapon.
};
constexpr CoverEffect kEffects[] = {{"coveref_bw_1", {-435, 85}},
                                    {"coveref_bw_2", {-423, 23}},
                                    {"coveref_ct_2", {90, 80}},
                                    {"coveref_ct_1", {70, 10}},
                                    {"coveref_yd_1", {325, 50}}};
constexpr int kEffectsZ = 10;

}  // namespace

Cover::Cover() : armature_(ui::Armature::create(kArmatureFile)), effects_(Node::create()) {
    float left = 0;
    for (Ref<Node>& background : backgrounds_) {
        Sprite* picture = Sprite::create();
        // Both pictures use the same file and so have the same width, which the wrap in
        // `moveBackground` relies on.
        picture->setFile("firstLoading/logo_bg.png");
        picture->setAnchor({0, 0.5f});
        background = addChildAt(picture, {left, height() / 2});
        left += picture->width();
    }
    addChildAt(armature_.get(), size().at({0.55f, 0.5f}));
    initRoleAnimRes();
}

void Cover::initRoleAnimRes() {
    for (const auto& [name, place] : kEffects) {
        // The effects gather under a node without a parent; they come on screen when
        // `showRoleAnimLoop` adds it to the armature.
        effects_->addChildAt(EffectManager::getInstance().getAnimEffect(name, 0), place);
    }
}

Cover::~Cover() {
    ui::Armature::unload(kArmatureFile);
}

void Cover::open(std::function<void()> onOpened) {
    schedule("moveBackground", 0, [this] { moveBackground(); });
    // Without an armature no completion would ever come, so the caller is told at once and does
    // not wait for good.
    if (!armature_) return onOpened();
    armature_->onComplete([this, onOpened = std::move(onOpened)] {
        // The handler stays set for the later movements. This test keeps the end of an idle round
        // or of the closing from calling `onOpened` again.
        if (armature_->movement() != kOpening) return;
        showRoleAnimLoop();
        onOpened();
    });
    armature_->play(kOpening, false);
}

void Cover::showRoleAnimLoop() {
    armature_->play(kIdling);
    armature_->addChild(effects_, kEffectsZ);
}

void Cover::close() {
    if (armature_) armature_->play(kClosing, false);
    effects_->removeFromParent();
}

/// A whole point a frame, so that the seam between the two pictures never shows.
void Cover::moveBackground() {
    for (Node* background : backgrounds_) {
        const float x = background->x() - 1;
        // With a width of 1000 the pictures start at 0 and 1000. After 1000 frames the first
        // reaches -1000 and jumps to 1000, just as the second arrives at 0, so they stay one width
        // apart.
        background->setX(x <= -background->width() ? background->width() : x);
    }
}

}  // namespace kx
