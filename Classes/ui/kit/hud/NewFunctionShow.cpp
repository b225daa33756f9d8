/*
 * Presents newly opened modules as large icons over a mask, then flies them to their homes on the
 * HUD. The icons drop in, the first one's landing brings up the prompt and the glow, and the next
 * touch sends them off. After the flight the show removes itself and calls landed_. Everything but
 * the icons hangs from scenery_, so removing that one node clears the stage while the icons fly.
 */
#include "ui/kit/hud/NewFunctionShow.h"

#include "data/TaskTables.h"
#include "data/TextManager.h"
#include "engine/action/Actions.h"
#include "ui/kit/Blockers.h"
#include "ui/kit/TouchPriority.h"
#include "ui/kit/hud/IconGroups.h"
#include "ui/kit/hud/MainIconBtn.h"
#include "world/view/EffectManager.h"

namespace kx {
namespace {

constexpr float kIconSpacing = 180;
/// On show, an icon is this much larger than at home.
constexpr float kIconScale = 1.4f;
constexpr int kHideGuide = 1000;

/// Takes the next touch, wherever it lands.
class NewFunctionTouchLayer : public Layer {
public:
    explicit NewFunctionTouchLayer(NewFunctionShow* show) : show_(show) {
        setTouchPriority(TouchPriority::kNewFunctionShow);
        setTouchEnabled(true);
    }
    bool onTouchBegan(const Touch&) override {
        show_->NewFunctionToPos();
        return true;
    }

private:
    NewFunctionShow* show_;
};

// The node shrinks from six times its size and bounces for 0.4 seconds in all; `then` is null when
// nothing follows.
void dropIn(Node* node, float scale, Action* then = nullptr) {
    node->setScale(6);
    node->run(act::sequence({act::scaleTo(0.2f, 0.9f * scale), act::scaleTo(0.05f, 1.1f * scale),
                             act::scaleTo(0.05f, 0.9f * scale), act::scaleTo(0.05f, 1.1f * scale),
                             act::scaleTo(0.05f, scale), then}));
}

}  // namespace

NewFunctionShow::NewFunctionShow(std::vector<int> modules, const IconGroups& homes, std::function<void()> landed)
    : modules_(std::move(modules)), homes_(homes), landed_(std::move(landed)) {}

bool NewFunctionShow::init() {
    MainIConProduct();
    // An empty list of modules makes init fail.
    return !icons_.empty();
}

Vec2 NewFunctionShow::placeOf(size_t index) const {
    const auto count = static_cast<float>(modules_.size());
    // Icons close up when they would not fit. On a width of 960, three stand 180 apart at -180, 0
    // and 180 from the centre, while eight stand 120 apart.
    const float spacing = std::min(kIconSpacing, width() / count);
    return size().centre() + Vec2{spacing * (static_cast<float>(index) - (count - 1) / 2), 0};
}

// A module without an icon of its own in the groups flies to its group's icon, or to the centre if
// that is not found either.
Vec2 NewFunctionShow::homeOf(int module) const {
    if (const auto own = homes_.centreOf(module)) return *own;
    const int groupModule = MainIconLib::GetMainIconDescByModularID(module)->position;
    return homes_.centreOf(groupModule).value_or(size().centre());
}

void NewFunctionShow::MainIConProduct() {
    scenery_ = addChild(Node::create());
    scenery_->addChild(make<NewFunctionTouchLayer>(this));
    scenery_->addChild(MaskLayer::create());
    dropIn(scenery_->addChildAt(ui::ImageView::create("xingongnengkaiqi-wb.png"), size().centre() + Vec2{0, 120}, 1),
           1);
    for (const int module : modules_) {
        MainIconBtn* icon = addChildAt(MainIconBtn::create(), placeOf(icons_.size()));
        icon->SetInfor(module, true, 0, false);
        // All icons drop for the same time, so only the first carries the callback, which then
        // runs once.
        dropIn(icon, kIconScale, icons_.empty() ? act::call([this] { NewFunctionEffectCall(); }) : nullptr);
        icons_.push_back(icon);
    }
}

void NewFunctionShow::NewFunctionEffectCall() {
    if (!isRunning()) return;
    scenery_->addChildAt(ui::Label::create(tr("other.continue"), 30, kWhite), size().centre() - Vec2{0, 120}, 1)
        ->run(act::fadeIn(0.2f));
    for (size_t i = 0; i < icons_.size(); ++i) {
        scenery_->addChildAt(EffectManager::getInstance().getAnimEffect("newIcon", 0), placeOf(i));
    }
    postNotification("ChangeGuideIndex", kHideGuide);
}

void NewFunctionShow::NewFunctionToPos() {
    if (!isRunning()) return;
    TapGuard::raise();
    // The touch layer goes with the scenery, so a second touch cannot start the flight again.
    std::exchange(scenery_, nullptr)->removeFromParent();
    for (size_t i = 0; i < icons_.size(); ++i) {
        // Ends an unfinished drop as well, and with it the pending NewFunctionEffectCall, which
        // would otherwise use scenery_ after it has become null.
        icons_[i]->stopAllActions();
        icons_[i]->run(
            act::sequence({act::easeSineIn(act::spawn({act::moveTo(0.8f, homeOf(modules_[i])), act::scaleTo(0.8f, 1)})),
                           act::scaleTo(0.05f, 0.9f), act::scaleTo(0.05f, 1.06f), act::scaleTo(0.05f, 1),
                           i == 0 ? act::call([this] { MoveCallBack(); }) : nullptr}));
    }
}

void NewFunctionShow::MoveCallBack() {
    removeFromParent();
    landed_();
}

}  // namespace kx
