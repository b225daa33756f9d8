// Runs battles of the sample pack without a window, for tests and benchmarks.
#pragma once

#include <string>

#include "BuildPaths.h"
#include "core/app/LoadRes.h"
#include "core/app/SceneManager.h"
#include "core/player/RoleProfile.h"
#include "core/util/RandomManager.h"
#include "data/MissionTables.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Theme.h"
#include "world/battle/BasePveBattle.h"
#include "world/combat/FighterInfo.h"
#include "world/entity/PlayerEntity.h"
#include "world/view/RoleScenes.h"

namespace support {

class BattleRig {
public:
    static constexpr int kMyRid = 7;

    /// Loads the tables. The log is silent while the rig lives.
    BattleRig() : previousSink_(kx::setLogSink([](std::string_view) {})) {
        kx::Files::setSearchPaths({KELVORAXE_PACK_DIR "/"});
        kx::ui::theme().pictureFolders = {"pics/UI/", "pics/newTexture/", "pics/big_pic/"};
        // Every time: a test that ran before may have loaded tables of its own.
        for (const auto& load : kx::LoadRes::loadDesc()) load();
        if (!kx::SceneManager::loadingScene) {
            kx::FrameCache::instance().addSheet("pics/UITexture/common_texture.plist");
            kx::SceneManager::lodingResources();
        }
        kx::currentRole().roleId = kMyRid;
        // Nothing to pick up unless the test asks for it.
        manager().setPickUp(0, 0, kx::PveMode::Story);
    }
    BattleRig(const BattleRig&) = delete;
    ~BattleRig() {
        manager().leaveGame();
        kx::TextureCache::instance().waitForBackgroundLoads();
        kx::setLogSink(previousSink_);
    }

    static kx::BattleManager& manager() { return kx::BattleManager::sharedManager(); }
    static kx::BasePveBattle& battle() { return *kx::currentPveBattle(); }
    static kx::PlayerEntity& hero() { return *kx::currentBattle()->localPlayer(); }

    /// The player's role with the tutorial's stats and full set of cards.
    static kx::FighterInfo* champion(int profession) {
        kx::currentRole().profession = profession;
        kx::currentRole().roleName = "Ardent";
        return kx::FighterInfo::getNewGuildFighter();
    }

    /// Builds a battle and stops short of entering it.
    static void load(int levelId, kx::GameType type, const kx::FighterList& fighters) {
        manager().leaveGame();
        manager().enterGame(levelId, type, fighters);
    }
    /// Enters it off stage, where nothing is drawn and only `tick` moves it.
    static void enter(int seed = 1) {
        kx::RandomManager::getInstance()->setSeed(seed);
        kx::currentBattle()->enterBattle();
    }
    /// Enters it as the game does, through the loading scene. `frame` then moves it.
    static void enterOnStage(int seed = 1) {
        kx::RandomManager::getInstance()->setSeed(seed);
        while (!kx::currentWorld()->isShown()) {
            kx::TextureCache::instance().waitForBackgroundLoads();
            frame(0);
        }
    }

    static void tick(int count = 1) {
        for (; count > 0; --count) {
            kx::currentWorld()->onTick(kx::kWorldStepSeconds);
            kx::AutoreleasePool::current().drain();
        }
    }
    /// False when it has not come true after that many ticks.
    template <class Condition>
    static bool tickUntil(Condition holds, int mostTicks = 600) {
        for (; mostTicks > 0 && !holds(); --mostTicks) tick();
        return holds();
    }
    static void frame(float seconds, kx::Painting painting = kx::Painting::None) {
        kx::Director::instance().frame(seconds, painting);
    }

private:
    kx::LogSink previousSink_;
};

}  // namespace support
