// The long-lived scenes, and the switches between them.
#pragma once

#include "engine/base/Object.h"

namespace kx {

class BattleScene;
class CityScene;
class FirstScene;
class LoadingScene;
enum class PveMode;

struct SceneManager {
    /// Runs the first scene and listens to the back key.
    static void initialize();
    /// Once the tables are loaded: seeds chance and makes the loading scene.
    static void lodingResources();

    static void enterCityScene();
    static void enterBattleScene();
    static void enterLoadingScene();
    /// Opens on that level or, for -1, on the one that the main task asks for.
    static void enterSelectMissionScene(PveMode mode, int levelId = -1);
    /// From a scene of its own: shows the city, which is built anew if a battle has replaced it.
    static void backToCity();

    /// Null once the start-up and the login are over.
    static WeakRef<FirstScene> m_firstScene;
    /// Made by `lodingResources`, and kept for the life of the process.
    static inline LoadingScene* loadingScene = nullptr;
    /// `BattleManager` owns these, and sets and clears them.
    static inline CityScene* cityScene = nullptr;
    static inline BattleScene* battleScene = nullptr;
};

}  // namespace kx
