/*
 * Runs a battle from loading to its result. load() checks the level and the fighters, starts
 * loading their resources and hands over to the loading scene, which calls enterBattle() to build
 * the world and place the fighters by camp. From then on onTick() drives controls, entities, HUD
 * and background, and asks isBattleOver() at the end of each tick. The result is kept in isWon_
 * and presented by battleEnd() one tick later.
 */
#include "world/battle/BaseBattle.h"

#include "core/app/KASound.h"
#include "core/app/LoadingScene.h"
#include "core/app/SceneManager.h"
#include "core/player/CardManager.h"
#include "core/player/RoleProfile.h"
#include "data/MissionTables.h"
#include "data/RoleTables.h"
#include "data/SkillTables.h"
#include "data/WorldTables.h"
#include "world/combat/FighterInfo.h"
#include "world/entity/PlayerEntity.h"
#include "world/render/BaseRender.h"
#include "world/view/BackgroundEntity.h"
#include "world/view/RoleScenes.h"
#include "world/view/ViewLayers.h"

namespace kx {
namespace {

// Searches the whole tree, but does not go below a plate, since hiding it hides its children as
// well.
void hideNamePlates(Node& node) {
    for (const auto& child : node.children()) {
        if (child->name() == BaseRender::kNamePlateName) {
            child->setVisible(false);
        } else {
            hideNamePlates(*child);
        }
    }
}

constexpr float kArenaWidth = 2048;

bool isMine(const FighterInfo* fighter) {
    return fighter->rid == currentRole().roleId;
}

// Fails only when the role itself has no description. The skills of the passive slots and the
// morph role are requested along the way, and their results are not checked.
bool loadFighter(const FighterInfo* fighter) {
    if (!RoleDescLib::getRoleDescWithLoad(fighter->profession, kDetailFull, true, fighter->suit)) return false;
    for (int slot = CardManager::kFirstPassiveSlot; slot < CardManager::kSlotCount; ++slot) {
        const CardDescribe* card = fighter->battleCard(slot);
        if (card && card->skillDescId != 0) SkillLib::getSkillDescWithLoad(card->skillDescId, false);
    }
    if (fighter->morphRoleId > 0) RoleDescLib::getRoleDescWithLoad(fighter->morphRoleId, kDetailFull, false);
    return true;
}

}  // namespace

bool BaseBattle::load(int levelId, const FighterList& fighters) {
    pveDesc_ = PveDescLib::getPveDesc(levelId);
    if (!pveDesc_ || !setBackground(pveDesc_->bgId)) return false;
    // The role's own fighter must be in the list, because placeFighters() dereferences the search
    // for it without a check. fighters_ is set only after all checks have passed.
    if (std::ranges::none_of(fighters, isMine) || !std::ranges::all_of(fighters, loadFighter)) return false;
    fighters_ = fighters;
    SceneManager::loadingScene->gotoLoading(
        this, [this] { return loadProgress(); }, [this] { enterBattle(); });
    return true;
}

void BaseBattle::enterBattle() {
    SceneManager::enterBattleScene();
    enterWorld();
    placeFighters();
    controls().beginInit();
}

void BaseBattle::placeFighters() {
    const FighterInfo* mine = *std::ranges::find_if(fighters_, isMine);
    myCamp_ = mine->camp;

    // All places are worked out first, since adding a player may change its fighter's camp.
    const float depth = backgroundDesc().canWalkTop + backgroundDesc().canWalkBottom;
    std::vector<Vec2> places;
    for (auto fighter = fighters_.begin(); fighter != fighters_.end(); ++fighter) {
        const Camp camp = (*fighter)->camp;
        // The fighter's place within its camp, counted from 1. Dividing by one more than the
        // camp's size keeps everyone off both ends: two players at a depth of 300 stand at 100 and
        // 200.
        const auto rank = std::ranges::count(fighters_.begin(), fighter + 1, camp, &FighterInfo::camp);
        const auto rows = std::ranges::count(fighters_, camp, &FighterInfo::camp) + 1;
        const float x = camp == Camp::Players ? kEdgeMargin : getRightSide() - kEdgeMargin;
        // Camps other than these two have no side of the field and start at the origin.
        const bool hasSide = camp == Camp::Players || camp == Camp::Monsters;
        places.push_back(hasSide ? Vec2{x, depth / static_cast<float>(rows) * static_cast<float>(rank)} : Vec2{});
    }
    for (size_t index = 0; index < places.size(); ++index)
        addPlayer(fighters_[index], places[index], false, fighters_[index] == mine);
}

PlayerEntity* BaseBattle::addPlayer(FighterInfo* fighter, Vec2 point, bool faceLeft, bool isMe) {
    return addPlayerWith(CtrlMode::Switchable, fighter, point, faceLeft, isMe);
}

PlayerEntity* BaseBattle::addPlayerWith(CtrlMode mode, FighterInfo* fighter, Vec2 point, bool faceLeft, bool isMe) {
    PlayerEntity* player = PlayerEntity::create();
    player->initPlayer(fighter, point, faceLeft, isMe, mode, kDetailFull, RoleState::Standing);
    admitPlayer(player);
    return player;
}

void BaseBattle::admitPlayer(PlayerEntity* player) {
    if (player->isLocal) localRole_ = player;
    player->onShow();
    addLoaded(player);
    // A helper never rages.
    if (player->transformDesc && !player->fighter->isHelper) player->transformDesc->load(kDetailFull, true);
}

// The description must finish loading before the entity joins the world and is ticked.
void BaseBattle::addLoaded(BaseEntity* entity) {
    entity->desc->finishLoading();
    addEntity(entity);
}

void BaseBattle::onTick(float dt) {
    // The end is handled once, on the tick after the one that decided the battle, and that tick
    // moves nothing. Later ticks run the world as before.
    if (isOver_ && !std::exchange(isEndHandled_, true)) return battleEnd();

    ++frame_;
    controls().onTick();
    battleProcess();
    admitPending();
    tickEntities(dt);
    hud().onTick(dt);
    background()->onTick(dt);
    if (isBattleOver()) {
        isOver_ = true;
        currentRole().reopenSubInterface = !isWon_;
    }
}

// More than a query: it also sets isWon_ and, on a defeat, makes the monsters invincible. Players
// are checked first, so if both sides fall in the same tick the battle is lost.
bool BaseBattle::isBattleOver() {
    bool playersStand = false;
    bool monstersStand = false;
    for (BaseEntity* entity : entities()) {
        const RoleEntity* role = asRole(entity);
        if (!role || !role->isAlive) continue;
        playersStand |= role->camp == Camp::Players;
        // A monster without hp no longer counts, even while it is still marked alive; a player
        // counts for as long as it is alive.
        monstersStand |= role->camp == Camp::Monsters && role->hp > 0;
    }
    if (!playersStand) {
        isWon_ = false;
        makeInvincible(Camp::Monsters);
        // A defeat is reported once: the first call returns true and later ones false, as
        // isDecided_ is then set.
        return !std::exchange(isDecided_, true);
    }
    if (!monstersStand) isWon_ = true;
    return !monstersStand;
}

void BaseBattle::makeInvincible(Camp camp) {
    for (BaseEntity* entity : entities()) {
        if (asRole(entity) && entity->camp == camp) entity->isInvincible = true;
    }
}

void BaseBattle::battleEnd() {
    // The result screen's veil would leave the names above the fighters in plain sight, as if laid on top of it.
    if (XMoveLayer* world = gameLayer()) hideNamePlates(*world);
    KASound::stopMusicSound();
    if (isWon_) {
        KASound::playWinBGSound();
    } else {
        KASound::playFailBGSound();
    }
}

void BaseBattle::leave() {
    hud_ = nullptr;
    controls_ = nullptr;
    BaseGame::leave();
    fighters_.clear();
}

// The monsters' side is measured from here: they start at 2048 less kEdgeMargin.
float BaseBattle::getRightSide() const {
    return kArenaWidth;
}

PlayerEntity* BaseBattle::localPlayer() const {
    return asPlayer(localRole_);
}

bool BaseBattle::isAtNormalSpeed() const {
    return scene()->speed() == 1;
}

}  // namespace kx
