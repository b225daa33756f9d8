#include "core/app/SceneManager.h"

#include "core/app/LoadingScene.h"
#include "core/util/RandomManager.h"
#include "engine/base/Singleton.h"
#include "engine/base/WallClock.h"
#include "engine/scene/Director.h"
#include "world/view/RoleScenes.h"

namespace kx {

WeakRef<FirstScene> SceneManager::m_firstScene;

void SceneManager::lodingResources() {
    RandomManager::getInstance()->setSeed(WallClock::seconds());
    loadingScene = singleton<Ref<LoadingScene>>() = LoadingScene::create();
}

void SceneManager::enterCityScene() {
    Director::instance().showScene(cityScene);
}

void SceneManager::enterBattleScene() {
    Director::instance().showScene(battleScene);
}

void SceneManager::enterLoadingScene() {
    Director::instance().showScene(loadingScene);
}

}  // namespace kx
