// Takes whatever a test left on stage off it, without running it once more.
#pragma once

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace support {

/// Nodes that hold a finished test's locals, or that read tables another test will replace, must not tick again: the
/// empty scene comes on in a frame with the director paused.
inline void emptyStage() {
    // A finger that a test put down and never lifted would stay the owner of its touches.
    kx::TouchDispatcher::instance().cancelAll();
    kx::Director& director = kx::Director::instance();
    const bool paused = director.isPaused();
    director.pause();
    director.showScene(kx::Scene::create());
    // Such as the reconnect dialog, which stands above every scene.
    director.setNotificationNode(nullptr);
    director.frame(0, kx::Painting::None);
    if (!paused) director.resume();
}

}  // namespace support
