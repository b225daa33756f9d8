/*
 * Counts outstanding notifications by name and keeps one layer on the running scene until the last
 * of them is posted. `enterLoading` raises the name's count and the total together, and each post
 * lowers both through `dataHandler`. When the total reaches zero, the pending spinner is cancelled
 * and the layer leaves the scene.
 */
#include "core/net/LoadingLayer.h"

#include <limits>

#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"

namespace kx {
namespace {

/// Only the reconnect dialog is asked before it.
constexpr int kTouchPriority = std::numeric_limits<int>::min() + 1;
constexpr int kZOrder = 1000000;
constexpr std::string_view kSpin = "Animation0";

}  // namespace

LoadingLayer::LoadingLayer() : widget_(ui::loadLayout("pics/UI/UILoading.json")) {
    setName("LoadingLayer");
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    if (!widget_) return;
    widget_->setVisible(false);
    addChildAt(widget_.get(), {(width() - widget_->width()) / 2, 0});
}

LoadingLayer& LoadingLayer::Instance() {
    return singleton<LoadingLayer>();
}

void LoadingLayer::enterLoading(std::string_view name) {
    if (total_ == 0) spinnerDelay_.once(kSpinnerDelaySeconds, [this](float) { showSpinner(); });

    // After a scene change the layer may still hang on the former scene, so a new entry moves it
    // over.
    if (Scene* scene = Director::instance().runningScene(); scene && parent() != scene) {
        detachFromParent();
        scene->addChild(this, kZOrder);
    }

    const auto [entry, isNew] = counts_.try_emplace(std::string(name), 0);
    // One observer serves a name however often it is entered; a second one would count a single
    // post twice.
    if (isNew) observe(name, [this, name = entry->first] { dataHandler(name); });
    ++entry->second;
    ++total_;
    logLine("enter loading %s %d %d", entry->first.c_str(), entry->second, total_);
}

bool LoadingLayer::isSpinnerShown() const {
    return widget_ && widget_->isVisible();
}

void LoadingLayer::dataHandler(const std::string& name) {
    int& count = counts_[name];
    logLine("leave loading %s %d %d", name.c_str(), count, total_);
    if (--count == 0) {
        // `count` refers into the map, so it must not be touched after this.
        counts_.erase(name);
        stopObserving(name);
    }
    // With one name entered twice and another once the total is 3, and only the third post gets
    // past here.
    if (--total_ > 0) return;

    spinnerDelay_.cancel();
    removeFromParent();
    if (!widget_) return;
    widget_->stop(kSpin);
    widget_->setVisible(false);
}

void LoadingLayer::showSpinner() {
    if (!widget_) return;
    widget_->setVisible(true);
    widget_->play(kSpin);
}

}  // namespace kx
