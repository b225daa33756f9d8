// The picture, tip and bar shown while a world loads.
#pragma once

#include "engine/scene/Layer.h"

namespace kx {

namespace ui {
class Widget;
}

class LoadingScene : public Scene {
public:
    static LoadingScene* create() { return make<LoadingScene>(); }
    bool init() override;

    /// While on stage, asks `progress` (0..1) every frame and calls `finish` once it is complete. The target is kept
    /// alive until then.
    void gotoLoading(Object* target, std::function<float()> progress, std::function<void()> finish);

    void update(float elapsedSeconds) override;
    /// Lets go of the full-screen picture: the scene stays for the next load, which picks another.
    void onExit() override;

private:
    void showPercent(int percent);

    Ref<ui::Widget> layout_;
    Ref<Object> target_;
    std::function<float()> progress_;
    std::function<void()> finish_;
};

}  // namespace kx
