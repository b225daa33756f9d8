#include "ui/kit/WeakTips.h"

#include "engine/action/Actions.h"
#include "engine/base/Singleton.h"
#include "engine/scene/Director.h"
#include "ui/kit/RichLabel.h"

namespace kx {
namespace {

constexpr int kToastZ = 10000000;
constexpr float kStartY = 400;
constexpr float kGap = 6;
constexpr Size kPadding{18, 5};
constexpr float kEdge = 2;

/// The text on a framed band that hides what lies beneath, so that it never reads as words over a window's words.
/// It needs no picture: the first toast may come before any sheet is loaded.
RichLabel* makeToast(const std::string& text) {
    RichLabel* toast = RichLabel::getRichLabel(text, 0xFFFFFF, 28);
    const Size band{toast->width() + 2 * kPadding.width, toast->height() + 2 * kPadding.height};
    const Vec2 corner{-kPadding.width, kPadding.height - band.height};
    toast->addChildAt(ColorLayer::create(Color::hex(0xa9a3c9, 250), {band.width + 2 * kEdge, band.height + 2 * kEdge}),
                      corner - Vec2{kEdge, kEdge}, -2);
    toast->addChildAt(ColorLayer::create(Color::hex(0x1c1840, 250), band), corner, -1);
    toast->setName("toast");
    toast->setScale(std::min(1.0f, visibleSize().width / band.width));
    toast->setCascadesOpacity(true);
    toast->setOpacity(0);
    return toast;
}

void showText(std::string_view key, const TextValues& values = {}) {
    WeakTips::getInstance().showTip(tr(key, values));
}

}  // namespace

WeakTips& WeakTips::getInstance() {
    return singleton<WeakTips>();
}

void WeakTips::showTip(const std::string& text) {
    if (text.empty()) return;
    moveToRunningScene();

    // A toast makes way for the one that is still rising, and does not repeat it.
    float y = kStartY;
    if (const Node* last = lastToast_; last && last->parent()) {
        // Below the one before, band clear of band. A toast stands at the top of its text.
        y = std::min(y, last->y() - last->height() * last->scaleY() - 2 * (kPadding.height + kEdge) - kGap);
    }
    if (y < kStartY && text == lastText_) return;

    RichLabel* toast = makeToast(text);
    addChildAt(toast, {(visibleSize().width - toast->width() * toast->scaleX()) / 2, y});
    toast->run(act::sequence({act::spawn({act::moveBy(1, {0, 100}), act::easeOut(act::fadeIn(1), 3)}), act::delay(0.5f),
                              act::removeSelf()}));
    lastText_ = text;
    lastToast_ = toast;
}

void WeakTips::moveToRunningScene() {
    Scene* scene = Director::instance().runningScene();
    if (parent() == scene) return;
    removeFromParent();
    if (scene) scene->addChild(this, kToastZ);
}

void WeakTips::onExit() {
    removeAllChildren();
    Layer::onExit();
}

void WeakTipEnum::showWrongWithRetCode(int code) {
    showText("prompt.W" + std::to_string(code));
}

void WeakTipEnum::showPromptWithRetCode(int code, const TextValues& values) {
    showText("prompt.P" + std::to_string(code), values);
}

void WeakTipEnum::showSkillCd() {
    showText("prompt.skillCd");
}

void WeakTipEnum::showItemsCd() {
    showText("prompt.medicineCd");
}

void WeakTipEnum::showSkillMp() {
    showText("prompt.skillMp");
}

}  // namespace kx
