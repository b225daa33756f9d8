/*
 * Builds a track picture with the progress bar as its child, and a caption placed apart from them,
 * then switches between states by visibility. Only the caption and the track are toggled; the bar
 * depends on its parent.
 */
#include "core/startup/StartUpProgress.h"

#include "engine/base/Log.h"
#include "engine/scene/ProgressSprite.h"

namespace kx {
namespace {

constexpr Vec2 kCaptionPlace{0, 40};
/// In the order of `Task`.
constexpr std::array kCaptions{"firstLoading/diyici.png", "firstLoading/xiazai.png", "firstLoading/peizhi.png"};

}  // namespace

StartUpProgress::StartUpProgress()
    : caption_(Sprite::create()), track_(Sprite::create()), bar_(make<ProgressSprite>()) {
    logLine("create m_progress");
    track_->setFile("firstLoading/LOGO2_LOADING2.png");
    bar_->setFile("firstLoading/LOGO2_LOADING1.png");
    addChild(track_)->addChildAt(bar_.get(), track_->size().at({0.5f, 0.5f}));
    addChildAt(caption_.get(), kCaptionPlace);
    hide();
}

void StartUpProgress::showCaption(Task task) {
    // The task's number is the index: Downloading is 1 and takes the second picture, so both lists
    // must change together.
    caption_->setFile(kCaptions[static_cast<size_t>(task)]);
    caption_->setVisible(true);
}

void StartUpProgress::show(Task task, int percent) {
    showCaption(task);
    track_->setVisible(true);
    bar_->setPercent(static_cast<float>(percent));
}

void StartUpProgress::hide() {
    caption_->setVisible(false);
    track_->setVisible(false);
}

}  // namespace kx
