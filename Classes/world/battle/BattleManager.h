// Owns the one current world, the city or a battle, with the scene that shows it, and switches between worlds.
#pragma once

#include <vector>

#include "engine/base/Object.h"
#include "world/battle/GameType.h"

namespace kx {

class BaseBattle;
class BaseCity;
class BaseGame;
class BaseRoleScene;
class FighterInfo;
enum class PveMode;

using FighterList = std::vector<Ref<FighterInfo>>;

class BattleManager {
public:
    static BattleManager& sharedManager();

    /// Asks for a world; `id` is a city's or a level's. The switch comes with the scene's next update, or at once when
    /// there is no scene yet. A later request replaces an earlier one.
    void enterGame(int id, GameType type, FighterList fighters = {});
    /// Asks for the city that the role is in.
    void returnToCity();
    bool hasPendingGame() const { return pending_.type != GameType::None; }
    /// Carries the request out now. A battle that cannot be built is logged, and the role returns to the city.
    void realEnterGame();
    void leaveGame();

    /// The gold and the number of items that the next mission drops.
    void setPickUp(int gold, int items, PveMode mode);

    /// Each is null when there is no world of that kind.
    BaseGame* getGame() const { return world_; }
    BaseCity* getCity() const;
    BaseBattle* getBattle() const { return battle_; }
    BaseRoleScene* getScene() const { return scene_; }

private:
    struct Request {
        int id = -1;
        GameType type = GameType::None;
        FighterList fighters{};
    };

    bool loadCity(int cityId);
    bool loadBattle(const Request& request);

    Request pending_;
    int pickUpValue_ = 0;
    int pickUpCount_ = 0;
    Ref<BaseGame> world_;
    BaseBattle* battle_ = nullptr;
    Ref<BaseRoleScene> scene_;
};

}  // namespace kx
