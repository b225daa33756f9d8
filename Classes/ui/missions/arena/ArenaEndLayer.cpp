/*
 * Shows the result of a fight over everything else and blocks touches beneath it. The create
 * function makes the layer, sets the OK handler, fills in the gains, silences the music and then
 * starts the winning or losing animation. Both animations end by fading in the OK button, which
 * stays hidden until then. Victory slides the banner and the panel in from opposite sides, while
 * defeat fades them in.
 */
#include "ui/missions/arena/ArenaEndLayer.h"

#include "core/app/KASound.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "ui/kit/KAButton.h"
#include "world/view/EffectManager.h"

namespace kx {
namespace {

constexpr int kPriority = -1000;
constexpr int kZ = 10000;
constexpr float kFadeSeconds = 0.3f;

void fadeIn(Node* node) {
    node->setVisible(true);
    // Made transparent before the action starts, so the node does not flash up at full strength.
    node->setOpacity(0);
    node->run(act::fadeIn(kFadeSeconds));
}

}  // namespace

ArenaEndLayer* ArenaEndLayer::create(bool won, int gold, int points, ui::TapHandler onOk, Mode mode) {
    auto* layer = make<ArenaEndLayer>();
    if (!layer) return nullptr;
    layer->okButton_->onTap(std::move(onOk));
    layer->showGains(gold, points, mode);
    KASound::stopMusicSound();
    won ? layer->SuccessAni() : layer->FailedAni();
    return layer;
}

bool ArenaEndLayer::init() {
    setTouchPriority(kPriority);
    setTouchEnabled(true);
    setZOrder(kZ);
    addChild(MaskLayer::create());
    // The layer claims each touch it is offered, so the layout gets a priority one lower, -1001,
    // for OK to be offered the touch first.
    root_ = UITools::addLayout(this, "ArenaEndLayer.json", kPriority - 1);
    if (!root_) return false;
    panel_ = root_->find("gains");
    okButton_ =
        addButton(panel_, "btn_ok", "queding_bwb001.png", KAButtonType::LargeGold, {panel_->width() / 2, 60}, nullptr);
    okButton_->setCascadesOpacity(true);
    okButton_->setVisible(false);
    return true;
}

void ArenaEndLayer::showGains(int gold, int points, Mode mode) {
    const auto showNumber = [this](const char* place, int number) {
        // The digits carry no sign. A loss of 12 points shows as 12, and the caption chosen below
        // tells it from a gain.
        Sprite* digits = EffectManager::getImageNumber(std::abs(number), "%c-pvpnumber.png");
        // Half the width to the right makes the number start at its place: 60 wide, it is centred
        // at x = 30.
        root_->find(place)->addChildAt(digits, {digits->width() / 2, 0});
    };
    root_->show(mode == Mode::Arena ? "arenaGains" : "ladderGains");
    if (mode == Mode::Arena) {
        showNumber("gold", gold);
        showNumber("prestige", points);
    } else {
        root_->setPicture("pointsCaption", points < 0 ? "tiantijifen_wb002.png" : "tiantijifen_wb001.png");
        showNumber("points", points);
    }
}

void ArenaEndLayer::SuccessAni() {
    KASound::playWinBGSound();
    const auto slideIn = [](Node* node, float from, float swingSeconds) {
        // Read before the node is moved away, since all three moves are measured from it.
        const Vec2 home = node->position();
        // The overshoot points in the direction of travel. The banner comes from the left, passes
        // its home by 10, swings back to 10 before it and settles; the panel mirrors this.
        const Vec2 overshoot{from < 0 ? 10.f : -10.f, 0};
        node->setVisible(true);
        node->setX(home.x + from);
        node->run(act::sequence({act::moveTo(0.2f, home + overshoot), act::moveTo(swingSeconds, home - overshoot),
                                 act::moveTo(0.05f, home)}));
    };
    slideIn(root_->find("victory"), -visibleSize().width, 0.05f);
    slideIn(panel_, visibleSize().width, 0.2f);
    // The banner has settled by now, at 0.2 + 0.05 + 0.05 = 0.3 seconds. The panel takes 0.45, so
    // the button starts to fade in while its panel is still swinging.
    run(act::after(kFadeSeconds, [this] { ShowSureBtnAni(); }));
}

void ArenaEndLayer::FailedAni() {
    KASound::playFailBGSound();
    fadeIn(root_->find("defeat"));
    fadeIn(panel_);
    run(act::after(kFadeSeconds, [this] { ShowSureBtnAni(); }));
}

void ArenaEndLayer::ShowSureBtnAni() {
    fadeIn(okButton_);
}

}  // namespace kx
