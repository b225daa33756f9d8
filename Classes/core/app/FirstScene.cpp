/*
 * Puts the logo layer on the first scene, and has the director purge its caches on the way out.
 */
#include "core/app/FirstScene.h"

#include "core/startup/LogoLayer.h"
#include "engine/scene/Director.h"

namespace kx {

bool FirstScene::init() {
    logoLayer_ = addChild(LogoLayer::create());
    return logoLayer_ != nullptr;
}

void FirstScene::onExit() {
    Scene::onExit();
    Director::instance().purgeCaches();
}

}  // namespace kx
