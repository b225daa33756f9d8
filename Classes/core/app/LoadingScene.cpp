/*
 * Asks a progress function each frame, shows the result as a bar and a percentage, and runs the
 * finisher once it reaches 100. gotoLoading sets up a load and update ends it, after which the
 * scene can serve the next. A missing layout costs the display but not the load.
 */
#include "core/app/LoadingScene.h"

#include <fmt/format.h>

#include "data/SysConfig.h"
#include "data/TextManager.h"
#include "engine/base/VisualRandom.h"
#include "engine/ui/ImageView.h"
#include "ui/kit/UITools.h"

namespace kx {

namespace {

constexpr const char* kPictureView = "ImageView_51443";

}  // namespace

bool LoadingScene::init() {
    layout_ = addChild(UITools::loadLayout("GameProgressLayer.json"));
    showPercent(0);
    return true;
}

void LoadingScene::gotoLoading(Object* target, std::function<float()> progress, std::function<void()> finish) {
    constexpr int kPictureCount = 6;
    constexpr int kTipCount = 10;
    target_ = target;
    progress_ = std::move(progress);
    finish_ = std::move(finish);
    scheduleUpdate();
    showPercent(0);
    if (!layout_) return;
    SysConfig::loadingNumber = VisualRandom::below(kPictureCount) + 1;
    layout_->setPicture(kPictureView, fmt::format("pics/loading/loading_{}.png", SysConfig::loadingNumber));
    layout_->setText("lbDesc", tr(fmt::format("loading.loading_{}", VisualRandom::below(kTipCount) + 1)));
}

void LoadingScene::update(float) {
    // 0.29f is slightly below 0.29 and would be cut to 28; the slack makes it 29.
    constexpr double kRoundingSlack = 0.00001;
    const int percent = progress_ ? static_cast<int>((progress_() + kRoundingSlack) * 100) : 1;
    if (percent < 100) return showPercent(percent);

    // Cleared first: the finisher may well start the next load.
    unscheduleUpdate();
    progress_ = nullptr;
    // A local reference, so that the target outlives the finisher's call even if that sets a new
    // target.
    const Ref<Object> target = std::exchange(target_, nullptr);
    // Moved out before the call, so a gotoLoading inside it can fill finish_ without destroying
    // the function that is running.
    std::exchange(finish_, nullptr)();
}

void LoadingScene::onExit() {
    Scene::onExit();
    if (auto* picture = layout_ ? layout_->find<ui::ImageView>(kPictureView) : nullptr) picture->setFrame(nullptr);
}

void LoadingScene::showPercent(int percent) {
    if (!layout_) return;
    layout_->setPercent("loadingbar", static_cast<float>(percent));
    layout_->setText("lbPercent", fmt::format("{}%", percent));
}

}  // namespace kx
