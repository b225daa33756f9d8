/*
 * Creates scenes and hands them to the director. initialize comes first and puts up the start-up
 * scene; lodingResources must have run before enterLoadingScene, which shows whatever loadingScene
 * points to. The city and battle scenes are only read here, so BattleManager must have set them
 * before a switch.
 */
#include "core/app/SceneManager.h"

#include "core/app/FirstScene.h"
#include "core/app/LoadingScene.h"
#include "core/app/ReturnKeyLayer.h"
#include "core/util/RandomManager.h"
#include "engine/base/Singleton.h"
#include "engine/base/WallClock.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/scene/Director.h"
#include "ui/kit/UITools.h"
#include "ui/missions/select/SelectMissionLayer.h"
#include "ui/missions/select/SelectMissionScene.h"
#include "world/battle/BattleManager.h"
#include "world/view/RoleScenes.h"

namespace kx {

WeakRef<FirstScene> SceneManager::m_firstScene;

void SceneManager::initialize() {
    m_firstScene = FirstScene::create();
    Director::instance().showScene(m_firstScene);
    ReturnKeyLayer* backKey = ReturnKeyLayer::create();
    KeyDispatcher::instance().add(backKey, [backKey] { backKey->onBackKey(); });
}

void SceneManager::lodingResources() {
    RandomManager::getInstance()->setSeed(WallClock::seconds());
    // loadingScene is a plain pointer; the Ref held by the singleton is what keeps the scene
    // alive.
    loadingScene = singleton<Ref<LoadingScene>>() = LoadingScene::create();
    UITools::ShareUITools().init();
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

void SceneManager::enterSelectMissionScene(PveMode mode, int levelId) {
    SelectMissionScene* scene = SelectMissionScene::create();
    if (!scene) return;
    SelectMissionLayer& window = *scene->missionLayer();
    window.setMode(mode);
    window.refreshTitle();
    // Only -1 asks for the quest's level. questLevel may find none, and then the window opens
    // without a selection; a given id, 0 included, is selected as it is.
    if (const auto level = levelId != -1 ? levelId : questLevel(mode)) window.SetSelect(*level, kUsualSweepCount);
    Director::instance().showScene(scene);
}

void SceneManager::backToCity() {
    BattleManager& manager = BattleManager::sharedManager();
    if (manager.getCity()) return enterCityScene();
    manager.returnToCity();
    manager.realEnterGame();
}

}  // namespace kx
