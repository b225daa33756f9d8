/*
 * Builds the city once its figures are loaded, keeps its population up to date each tick, and
 * takes it down again. `load` hands over to `enterCity`, which adds the local role before the NPCs
 * and any walk to one of them. Packets from other players pass through `dataHandler` to
 * `takePacket`, which creates or updates a role and queues its commands for its controller to
 * replay. A role that leaves is only marked as not alive; the next tick drops it from the list.
 */
#include "world/city/BaseCity.h"

#include "core/app/KASound.h"
#include "core/app/LoadingScene.h"
#include "core/app/SceneManager.h"
#include "core/net/CityPacket.h"
#include "core/player/PlayerManager.h"
#include "core/player/RoleProfile.h"
#include "data/JsonUtil.h"
#include "data/RoleTables.h"
#include "data/WorldTables.h"
#include "engine/io/Settings.h"
#include "ui/kit/UserControl.h"
#include "world/battle/BattleManager.h"
#include "world/city/CityCtrls.h"
#include "world/city/CityRoleEntity.h"
#include "world/city/CityScreens.h"
#include "world/city/NpcEntity.h"
#include "world/city/PathfindManager.h"
#include "world/city/PetEntity.h"
#include "world/view/EffectManager.h"

namespace kx {
namespace {

constexpr Vec2 kArrivalPlace{300, 100};
constexpr int kAboveEveryRole = 10000;
constexpr int kDefaultPlayersShown = 30;
constexpr int kTicksBetweenNewsChecks = 1800;
// The remainder that is tested in `onTick`: the checks fall on frames 5, 1805, 3605 and so on.
constexpr int kFirstNewsCheck = 5;

/// What "ChangeGuideIndex" carries.
constexpr int kGuideWaits = 0;
constexpr int kGuideGoesOn = 1;

/// The setting counts the local role too.
size_t mostOtherRoles() {
    // A setting of 30 leaves room for 29 others. The lower bound of 1 keeps the subtraction from
    // going below zero, which would wrap round to a huge `size_t`.
    return std::max(Settings::getInt(SettingKey::kPlayersShown, kDefaultPlayersShown), 1) - 1;
}

CityPacket ownArrival() {
    const RoleProfile& role = currentRole();
    CityPacket self = CityPacket::ofRole(role, PlayerManager::sharedManager().pid());
    // A saved place of exactly (0, 0) counts as none.
    const Vec2 place = role.cityPos == Vec2{} ? kArrivalPlace : role.cityPos;
    self.x = static_cast<int>(place.x);
    self.y = static_cast<int>(place.y);
    return self;
}

}  // namespace

BaseCity* currentCity() {
    BaseCity* city = BattleManager::sharedManager().getCity();
    // A city that exists but has no local role yet is still reported as null.
    return city && city->ownRole() ? city : nullptr;
}

bool BaseCity::load(int cityId) {
    cityDesc_ = CityDescLib::getCityDesc(cityId);
    if (!cityDesc_ || !setBackground(cityDesc_->bgId)) return false;
    const RoleProfile& role = currentRole();
    if (!RoleDescLib::getRoleDescWithLoad(role.profession, CityRoleEntity::kLoadMode, true, role.fashionId))
        return false;
    for (const CityNpcDesc& npc : cityDesc_->npc) NpcDescLib::getNpcDescWithLoad(npc.npcId);
    SceneManager::loadingScene->gotoLoading(
        this, [this] { return loadProgress(); }, [this] { enterCity(); });
    return true;
}

void BaseCity::enterCity() {
    if (!cityDesc_) return;  // Left while it was loading.
    SceneManager::enterCityScene();
    enterWorld();
    addPlayer(ownArrival(), true);
    for (const CityNpcDesc& npc : cityDesc_->npc) addNpc(npc.npcId, {npc.posX, npc.posY});
    // Takes up a walk that was chosen before the arrival. The NPCs must have been added by now for
    // the search to find its goal.
    if (NpcEntity* goal = findNpc(PathfindManager::getInstance().getTargetNpcId())) walkTo(goal);
    CityScreens::openOnArrival();
    postNotification("ChangeGuideIndex", kGuideGoesOn);
}

void BaseCity::onTick(float dt) {
    BaseGame::onTick(dt);
    std::erase_if(others_, [](const CityRoleEntity* role) { return !role->isAlive; });
    // While the role is on its way to a target, the NPCs it passes do not answer.
    // `LocalRoleCityCtrl` clears the target on arrival, and then this check runs again.
    if (!targetNpc_) meetNpcs();
    RefreshShowPlayer();
    if (frame_ % kTicksBetweenNewsChecks == kFirstNewsCheck) CityScreens::checkSupportNews();
}

void BaseCity::leave() {
    if (CityRoleEntity* self = ownRole()) {
        // Sends what the recorder still holds, together with the leave command.
        self->leave();
        currentRole().cityPos = self->position();
    }
    targetNpc_ = nullptr;
    npcs_.clear();
    others_.clear();
    BaseGame::leave();
    // Also tells a pending `enterCity` that the city was left. From here on the sides and the id
    // cannot be asked for, since they read through this pointer.
    cityDesc_ = nullptr;
}

float BaseCity::getLeftSide() const {
    return cityDesc_->canWalkLeft;
}

float BaseCity::getRightSide() const {
    return cityDesc_->canWalkRight;
}

int BaseCity::cityId() const {
    return cityDesc_->cityId;
}

CityRoleEntity* BaseCity::ownRole() const {
    return static_cast<CityRoleEntity*>(localRole_);
}

// --- Who is there.

template <class Entity>
Entity* BaseCity::admit(Entity* entity) {
    entity->onShow();
    addEntity(entity);
    return entity;
}

CityRoleEntity* BaseCity::addPlayer(const CityPacket& who, bool isLocal) {
    auto* role = make<CityRoleEntity>();
    BaseCtrl* ctrl = isLocal ? static_cast<BaseCtrl*>(LocalRoleCityCtrl::createWithRole(role))
                             : NetworkRoleCityCtrl::createWithRole(role);
    if (!role->initCityRole(who, ctrl, isLocal)) return nullptr;
    admit(role);
    if (isLocal) {
        localRole_ = role;
    } else {
        others_.emplace_back(role);
    }
    // Must come after `localRole_` is set: `showPet` gets the pet through `currentCity()`, which
    // is null until the local role exists.
    role->showPet(who.spiritRank);
    role->changeWeaponLevel(who.weaponLevel);
    return role;
}

NpcEntity* BaseCity::addNpc(int npcId, Vec2 place) {
    auto* npc = make<NpcEntity>();
    return npc->initNpc(npcId, place) ? npcs_.emplace_back(admit(npc)) : nullptr;
}

PetEntity* BaseCity::addPet(RoleEntity& owner, int petId) {
    auto* pet = make<PetEntity>();
    return pet->initPet(owner.roleId, petId, owner) ? admit(pet) : nullptr;
}

NpcEntity* BaseCity::findNpc(int npcId) const {
    const auto found = std::ranges::find(npcs_, npcId, [](const NpcEntity* npc) { return npc->getNpcDesc().npcId; });
    return found == npcs_.end() ? nullptr : *found;
}

void BaseCity::showLevelUp(CityRoleEntity& role, int level) {
    role.upgrade(level);
    Node* effect = EffectManager::getInstance().getAnimEffect("levelUp", 1);
    effect->setPosition(role.position());
    addEffect(effect, kAboveEveryRole);
    KASound::playEffectSound("UI_3");
}

// --- Other players.

void BaseCity::dataHandler(const Json::Value& records) {
    for (const Json::Value& record : JsonUtil::elements(records)) {
        if (const auto packet = CityPacket::decode(JsonUtil::getStringValue(record, "m"))) takePacket(*packet);
    }
}

void BaseCity::takePacket(const CityPacket& packet) {
    const RoleDescribe* profession = RoleDescLib::getRoleDesc(packet.profession);
    if (!profession || !profession->isPlayerRole()) return;

    const auto known =
        std::ranges::find_if(others_, [&](const CityRoleEntity* role) { return role->cityRoleId == packet.roleId; });
    // A full street turns newcomers away, but roles already in it go on being updated.
    if (known == others_.end() && others_.size() >= mostOtherRoles()) return;
    CityRoleEntity* const found = known == others_.end() ? addPlayer(packet, false) : known->get();
    // A role whose figure cannot be made is left out of the street.
    if (!found) return;
    CityRoleEntity& role = *found;
    role.showPet(packet.spiritRank);
    role.changeTitle(packet.titleId);
    role.changeWeaponLevel(packet.weaponLevel);
    role.changeSuit(packet.fashionId);

    // The cast holds because `others_` takes only roles added with `isLocal` false, and
    // `addPlayer` gives those this controller.
    auto& replay = static_cast<NetworkRoleCityCtrl&>(*role.ctrl);
    for (const auto [type, value] : packet.commands) {
        if (type >= 0 && value >= 0) replay.addCommand({static_cast<NetworkCityCmdEnum>(type), value});
    }
}

void BaseCity::RefreshShowPlayer() {
    // With a limit of 29 and 31 others, the two that came first go. Each is marked before its
    // reference is dropped from the list.
    for (const size_t most = mostOtherRoles(); others_.size() > most; others_.erase(others_.begin())) {
        others_.front()->isAlive = false;
    }
}

// --- NPCs.

void BaseCity::setTargetNpc(NpcEntity* npc, bool notify) {
    // Setting the same target again neither refreshes the display nor tells the guide twice.
    if (std::exchange(targetNpc_, npc) == npc) return;
    CityScreens::showAutoWalk(npc != nullptr);
    if (notify) postNotification("ChangeGuideIndex", npc ? kGuideWaits : kGuideGoesOn);
}

void BaseCity::walkTo(NpcEntity* npc) {
    // Forgets that an NPC has answered, so that `meetNpcs` can trigger one even if the role never
    // left its reach.
    nearNpc_ = false;
    setTargetNpc(npc, true);
}

void BaseCity::meetNpcs() {
    const Vec2 place = localRole_->position();
    const auto near = std::ranges::find_if(npcs_, [place](const NpcEntity* npc) { return npc->isWithinReach(place); });
    // The flag is cleared only out of reach of every NPC, so resting beside one calls its handler
    // once. Stepping straight from one NPC's reach into another's does not clear it.
    if (near == npcs_.end()) {
        nearNpc_ = false;
    } else if (!nearNpc_ && localRole_->state == RoleState::Standing) {
        nearNpc_ = true;
        (*near)->npcHandler();
    }
}

}  // namespace kx
