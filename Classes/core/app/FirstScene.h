// The scene of the start-up and the login. `SceneManager::m_firstScene` finds it.
#pragma once

#include "engine/scene/Layer.h"

namespace kx {

class LogoLayer;

class FirstScene : public Scene {
public:
    static FirstScene* create() { return make<FirstScene>(); }

    bool init() override;
    void onExit() override;

    LogoLayer* logoLayer() const { return logoLayer_; }

private:
    Ref<LogoLayer> logoLayer_;
};

}  // namespace kx
