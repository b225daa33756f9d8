/*
 * Replaces the parts of roles and skills that would depend on a world, so that a figure can repeat
 * one state inside a given node. ShowEntity alternates between the chosen state and a pause:
 * removeCmdRefuse counts the pause down and restarts the state, and processCommand plays the sound
 * that setState has asked for.
 */
#include "world/render/ShowEntities.h"

#include "data/RoleTables.h"
#include "engine/scene/Director.h"
#include "world/render/RoleRender.h"

namespace kx {
namespace {

/// The bare figure on its profession's ring: no name, title or icons.
class ShowRender : public RoleRender {
public:
    static ShowRender* createWithParent(Node* parent) { return make<ShowRender>(parent); }
    explicit ShowRender(Node* parent) : RoleRender(parent, -1) {}

private:
    // This and updateRender go past RoleRender to BaseRender, leaving out step sounds, outline,
    // fuse and the placing of names.
    void updateAnime() override { BaseRender::updateAnime(); }
    void updateRender() override { BaseRender::updateRender(); }
    void firstUpdate() override {
        // NPCs and pets keep a roleId of 0, for which there is no ring.
        if (Node* ring = footRingOf(role().roleId)) addShadow(ring);
    }
};

class ShowSkillRender : public BaseRender {
public:
    static ShowSkillRender* createWithParent(Node* parent) { return make<ShowSkillRender>(parent); }
    using BaseRender::BaseRender;
};

// Only roles use the variant, and NPCs ignore the load mode as well.
const EntityDescribe* loadFigure(ShowKind kind, int id, int variant, int loadMode) {
    switch (kind) {
        case ShowKind::Role: return RoleDescLib::getRoleDescWithLoad(id, loadMode, true, variant);
        case ShowKind::Npc: return NpcDescLib::getNpcDescWithLoad(id);
        case ShowKind::Pet: return GodDescLib::getGodDescWithLoad(0, id, loadMode);
    }
    return nullptr;
}

}  // namespace

bool ShowEntity::initShow(Node* parent, ShowKind kind, int id, int variant, int loadMode, int showState) {
    // The description comes first, so that an unknown figure fails before a render is made.
    desc = loadFigure(kind, id, variant, loadMode);
    if (!desc) return false;
    if (kind == ShowKind::Role) roleId = id;
    animVariant = variant;
    isLocal = true;
    setState(showState);
    setRender(ShowRender::createWithParent(parent));
    return true;
}

void ShowEntity::setState(int showState) {
    state = showState_ = showState;
    pauseLeft_ = kPauseCycles;
    playSound_ = true;
}

void ShowEntity::processCommand(int) {
    // The count falls from 3 to 2 on entering the pause, so this holds during the first standing
    // cycle only.
    if (pauseLeft_ == kPauseCycles - 1) setPosition({});  // Back from wherever the animation has carried it.
    // Clearing the flag as it is read gives one sound per presentation, however many commands
    // follow.
    if (std::exchange(playSound_, false)) playStateSound();
}

void ShowEntity::playStateSound() const {
    if (roleId == 0) return;  // NPCs and pets have no such sounds.
    if (RoleStateUtil::isAttackState(state)) getRoleDesc()->playAttSnd(RoleStateUtil::getAttackIndex(state));
    // Skill sounds are numbered one above the skill index, while attack sounds use the index as it
    // is.
    if (RoleStateUtil::isSkillState(state)) getRoleDesc()->playSkillSnd(RoleStateUtil::getSkillIndex(state) + 1);
}

void ShowEntity::removeCmdRefuse(bool) {
    // From 3, three calls leave the figure standing at 2, 1 and 0; the fourth starts the state
    // again and refills the count.
    if (pauseLeft_ == 0) return setState(showState_);
    --pauseLeft_;
    state = RoleState::Standing;
}

float ShowEntity::getApproximateX(float wanted) {
    // Only the right edge limits it: on a screen 1280 wide, 1500 becomes 1280, while a negative
    // value passes unchanged.
    return std::min(visibleSize().width, wanted);
}

bool ShowSkillEntity::initSkillShow(Node* parent, BaseEntity* caster, int skillId, Vec2 place, bool faceLeft,
                                    int delayTicks) {
    // initRender reads parent_, so it must be set before initSkill.
    parent_ = parent;
    return initSkill(caster, skillId, place, faceLeft, caster->camp, delayTicks, true, kNoSkillSlot);
}

void ShowSkillEntity::initRender() {
    setRender(ShowSkillRender::createWithParent(parent_));
}

float ShowSkillEntity::getApproximateX(float wanted) {
    return std::min(visibleSize().width, wanted);
}

}  // namespace kx
