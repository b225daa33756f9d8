// Short cuts into a battle and through it, and a look at the fighters that no widget gives.
#include "core/net/KAAction.h"
#include "core/net/ResponseData.h"
#include "core/player/RoleProfile.h"
#include "data/JsonUtil.h"
#include "data/MissionTables.h"
#include "data/SysConfig.h"
#include "engine/base/Notifications.h"
#include "tests/driver/client/Client.h"
#include "world/battle/BasePveBattle.h"
#include "world/combat/FighterInfo.h"
#include "world/entity/PlayerEntity.h"

namespace drive {
namespace {

using namespace kx;

constexpr double kLoadingSeconds = 30;

PlayerEntity& hero() {
    PlayerEntity* player = currentBattle() ? currentBattle()->localPlayer() : nullptr;
    if (!player) fail("no battle is being fought");
    return *player;
}

void enterAndWait(int levelId, GameType type, FighterList fighters) {
    BattleManager::sharedManager().enterGame(levelId, type, std::move(fighters));
    runFrame();
    eventually(hero, kLoadingSeconds);
    runFor(0.1);
}

/// Asks the server as the mission screen does, and waits for the battle.
const Step kEnterMission("enter mission", "AREA [hard] [helper ROLE-ID]", [](Words& words) {
    const int helper = static_cast<int>(words.takeOption("helper").value_or(-1));
    const AreaDesc* area = AreaLib::getAreaDesc(words.integer());
    if (!area) throw Fatal("no such area");
    const int difficulty = words.accept("hard") ? 1 : 0;

    Ref<ResponseData> reply;
    Observers observers;
    observers.add("PveEnter", [&reply](ResponseData& answer) { reply = &answer; });
    KAAction::SendApplyEnterFight(static_cast<int>(area->type), area->id, helper, difficulty);
    eventually([&reply] {
        if (!reply) fail("\"PveEnter\" is not answered");
    });
    if (!reply->ok()) fail("\"PveEnter\" is refused with {}", reply->ret);

    FighterList fighters{FighterInfo::createWithRole(currentRole())};
    for (const Json::Value& other : JsonUtil::elements(reply->data, "array"))
        fighters.emplace_back(FighterInfo::createWithJson(other))->isHelper = true;
    for (FighterInfo* fighter : fighters) fighter->isPveEntry = true;
    BattleManager::sharedManager().setPickUp(area->coin, JsonUtil::getIntValue(reply->data, "count"), area->type);
    enterAndWait(area->id * 10 + difficulty, helper < 0 ? GameType::SinglePve : GameType::FriendPve, fighters);
});

const Step kEnterTutorial("enter tutorial", "", [](Words&) {
    enterAndWait(kGuideLevelId, GameType::Guide, {FighterInfo::getNewGuildFighter()});
});

const Step kHeroHealth("hero health", "PERCENT",
                       [](Words& words) { hero().setHp(hero().maxHp() * words.integer() / 100); });
const Step kHeroRage("hero rage", "", [](Words&) { hero().setAnger(SysConfig::Rage); });

/// Makes a fight last, whatever the hero's level.
const Step kHeroAttack("hero attack", "VALUE", [](Words& words) { hero().property->prop.attack = words.integer(); });

/// For this battle only: the bag keeps what it has.
const Step kHeroFeathers("hero feathers", "COUNT", [](Words& words) { hero().fighter->reviveItems = words.integer(); });

/// Fells the monsters that are on show, and lets a frame pass.
const Step kSlay("slay monsters", "", [](Words&) {
    std::vector<Ref<RoleEntity>> foes;
    const RoleEntity& slayer = hero();  // Fails the step when there is no battle.
    currentBattle()->forEachEnemyOf(slayer, [&foes](RoleEntity& foe) {
        if (foe.camp == Camp::Monsters && foe.isShown) foes.emplace_back(&foe);
    });
    for (RoleEntity* foe : foes) foe->setHp(0);
    runFrame();
});

/// Screenshots NAME-1, NAME-2 and so on, to judge a movement by.
const Step kFilm("film", "NAME COUNT SECONDS-APART", [](Words& words) {
    const std::string name = words.text();
    const int count = words.integer();
    const double apart = words.number();
    for (int shot = 1; shot <= count; ++shot) {
        runFor(apart);
        saveShot(fmt::format("{}-{:02}", name, shot));
    }
});

const Expectation kHeroPast("hero past", "X", [](Words& words) {
    if (const double x = words.number(); hero().x <= x) fail("the hero is at {}", hero().x);
});

const Expectation kBattleStill("battle paused", "", [](Words&) {
    if (const int frame = hero().getFrame(); runFor(0.2), hero().getFrame() != frame) fail("it runs");
});

}  // namespace
}  // namespace drive
