/*
 * Replaces the current world with another one, a city or a battle, and tells the rest of the
 * program which it is. `enterGame` only files a request, and `realEnterGame` carries it out: it
 * leaves the old world, loads the new one and sets up its scene. During a battle `world_` and
 * `battle_` point to the same object; in the city `battle_` is null. A battle that cannot be
 * loaded leads back to the city.
 */
#include "world/battle/BattleManager.h"

#include "core/app/SceneManager.h"
#include "core/player/RoleProfile.h"
#include "data/MissionTables.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "world/battle/NewGuideBattle.h"
#include "world/battle/PvpBattle.h"
#include "world/battle/RankedBattles.h"
#include "world/battle/ReduceBloodPveBattle.h"
#include "world/battle/SinglePveBattle.h"
#include "world/city/BaseCity.h"
#include "world/view/RoleScenes.h"

namespace kx {
namespace {

BaseBattle* createBattle(GameType type) {
    switch (type) {
        case GameType::SinglePve: return make<SinglePveBattle>();
        case GameType::MultiPve: return make<MultiPveBattle>();
        case GameType::Arena: return make<AutoPvpBattle>();
        case GameType::Ladder: return make<SemiAutoPvpBattle>();
        case GameType::Guide: return make<NewGuideBattle>();
        case GameType::FriendPve: return make<FriendPveBattle>();
        case GameType::Survival: return make<ReduceBloodPveBattle>();
        case GameType::Duel: return make<PvpBattle>();
        default: return nullptr;
    }
}

/// Survival and the fights between players have a map of their own, whatever was asked for.
int levelOf(GameType type, int requestedId) {
    if (type == GameType::Survival) return kSurvivalLevelId;
    return type == GameType::Arena || type == GameType::Ladder || type == GameType::Duel ? kArenaLevelId : requestedId;
}

}  // namespace

BaseGame* currentWorld() {
    return BattleManager::sharedManager().getGame();
}

BaseBattle* currentBattle() {
    return BattleManager::sharedManager().getBattle();
}

BasePveBattle* currentPveBattle() {
    BaseBattle* battle = currentBattle();
    return battle ? battle->asPve() : nullptr;
}

BattleManager& BattleManager::sharedManager() {
    return singleton<BattleManager>();
}

BaseCity* BattleManager::getCity() const {
    // Null during a battle, and also when there is no world, since the cast passes null through.
    return dynamic_cast<BaseCity*>(world_.get());
}

void BattleManager::setPickUp(int gold, int items, PveMode mode) {
    pickUpValue_ = gold;
    // Seal mode counts one more: 4 items become 5. Both numbers wait here until `loadBattle`
    // copies them into the loot.
    pickUpCount_ = mode == PveMode::Seal ? items + 1 : items;
}

void BattleManager::enterGame(int id, GameType type, FighterList fighters) {
    pending_ = {id, type, std::move(fighters)};
    // While a scene exists the request stays in `pending_`, where a later one replaces it; without
    // a scene it is carried out at once.
    if (!scene_) realEnterGame();
}

void BattleManager::returnToCity() {
    enterGame(currentRole().cityId, GameType::City);
}

void BattleManager::realEnterGame() {
    if (!hasPendingGame()) return;
    // Emptied before any work, so that the request which `returnToCity` files below is not mixed
    // up with this one.
    const Request request = std::exchange(pending_, {});
    leaveGame();
    if (request.type == GameType::City ? loadCity(request.id) : loadBattle(request)) {
        SceneManager::enterLoadingScene();
        scene_->initLayer();
        return;
    }
    logLine("Cannot enter game %d of type %d", request.id, static_cast<int>(request.type));
    leaveGame();
    // `leaveGame` has cleared `scene_`, so this enters the city at once through a nested call. A
    // city that fails is not tried again, which would recurse without end.
    if (request.type != GameType::City) returnToCity();
}

bool BattleManager::loadCity(int cityId) {
    BaseCity* city = BaseCity::create();
    // Stored before loading, so `currentWorld` finds it meanwhile and `leaveGame` can clear it
    // away after a failure.
    world_ = city;
    if (!city->load(cityId)) return false;
    SceneManager::cityScene = CityScene::create();
    scene_ = SceneManager::cityScene;
    return true;
}

bool BattleManager::loadBattle(const Request& request) {
    world_ = battle_ = createBattle(request.type);
    if (!battle_) return false;
    // The gold has to be in the pool before `load`, which shares it among the holders. Survival is
    // a mission too but takes none of these numbers.
    if (BasePveBattle* mission = battle_->asPve(); mission && request.type != GameType::Survival) {
        mission->loot.gold = pickUpValue_;
        mission->loot.items = pickUpCount_;
    }
    if (!battle_->load(levelOf(request.type, request.id), request.fighters)) return false;
    SceneManager::battleScene = BattleScene::create();
    scene_ = SceneManager::battleScene;
    return true;
}

void BattleManager::leaveGame() {
    // The world goes before its scene, whose layers it still holds.
    if (world_) {
        world_->leave();
        world_->keepForFrame();  // The call may have come from inside the world.
    }
    world_ = battle_ = nullptr;
    // After a failed load there is a world but no scene yet.
    if (!scene_) return;
    scene_->stop();
    SceneManager::cityScene = nullptr;
    SceneManager::battleScene = nullptr;
    scene_ = nullptr;
}

}  // namespace kx
