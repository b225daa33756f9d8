// The objects that each type of skill throws or conjures.
#include "core/app/SceneManager.h"
#include "core/player/CardManager.h"
#include "core/util/RandomManager.h"
#include "data/CardTables.h"
#include "data/SkillTables.h"
#include "world/battle/BaseBattle.h"
#include "world/combat/Buff.h"
#include "world/combat/CardBuffs.h"
#include "world/entity/MonsterEntity.h"
#include "world/entity/SkillEntity.h"
#include "world/view/RoleScenes.h"

namespace kx {
namespace {

/// Where and when one object appears.
struct Spawn {
    Vec2 point;
    int delay = 0;
    bool canFlyOut = true;
};

// A skill's lists may differ in length; a missing entry takes the fallback instead of reading past
// the end.
float entryOf(const std::vector<float>& list, size_t index, float fallback = 0) {
    return index < list.size() ? list[index] : fallback;
}

Spawn spawnAt(const BaseEntity& caster, float offsetX, float offsetY, float delay, float canFlyOut) {
    // The x offset is multiplied by the caster's facing: at x 500 with an offset of 80 and a
    // facing of -1 the object appears at 420. The flag must be exactly 1 to count as set.
    return {caster.position() + Vec2{offsetX * caster.facing(), offsetY}, static_cast<int>(delay), canFlyOut == 1};
}

/// One casting of one skill.
class Casting {
public:
    // Holds only references, so a Casting must not outlive the call that makes it.
    Casting(BaseBattle& battle, BaseEntity& caster, const SkillDescribe& skill)
        : battle_(battle), caster_(caster), skill_(skill), addOn_(skill.skillAddOn) {}

    void throwOne() const {
        add(spawnAt(caster_, addOn_.offsetX, addOn_.offsetY, addOn_.delay, addOn_.canFlyOut), caster_.skillIndex);
    }

    /// One of the several objects that a special skill lists.
    void conjure(size_t index, int value) const {
        // offsetXArr decides how many objects there are, so its index is in range. The other lists
        // may be shorter: y and delay then become 0, and canFlyOut becomes true.
        const Spawn spawn = spawnAt(caster_, addOn_.offsetXArr[index], entryOf(addOn_.offsetYArr, index),
                                    entryOf(addOn_.delayArr, index), entryOf(addOn_.canFlyOutArr, index, 1));
        switch (skill_.type) {
            case SkillType::Special1: add(spawn, caster_.skillIndex); break;
            case SkillType::Special2: dropOnAnEnemy(spawn); break;
            case SkillType::Special3: add(spawn, assistSlot()); break;
            case SkillType::Special4: openWhirlpool(spawn); break;
            case SkillType::Special5: makeOffering(spawn, entryOf(addOn_.bodyPercent, index), value); break;
            // Other types conjure nothing, including a Hurt skill that is reached as a follow-up.
            default: break;
        }
    }

private:
    SkillEntity* add(const Spawn& spawn, int slot) const {
        // The slot passed here is the one the object is created with. Some skills pass the
        // caster's own slot, others that of the paired assist card.
        return battle_.addSkill(caster_, skill_.skillId, spawn.point, spawn.delay, spawn.canFlyOut, slot);
    }

    int assistSlot() const { return CardManager::getPassivePos(caster_.skillIndex); }

    // Takes its Spawn by value because it replaces the point. The listed offsets therefore have no
    // effect, while the delay and canFlyOut still do.
    void dropOnAnEnemy(Spawn spawn) const {
        std::vector<Vec2> places;
        battle_.forEachEnemyOf(caster_, [&](const RoleEntity& enemy) {
            if (enemy.isAlive && enemy.isShown) places.push_back(enemy.position());
        });
        // With no living, visible enemy there is no place to choose from, and nothing is dropped.
        if (places.empty()) return;
        spawn.point = places[RandomManager::getInstance()->getRandomInt(0, static_cast<int>(places.size()))];
        add(spawn, assistSlot());
    }

    void openWhirlpool(const Spawn& spawn) const {
        const CardDescribe* card = assistCard(caster_, caster_.skillIndex);
        RoleEntity* player = asRole(&caster_);
        // assistCard gives a card only for a player, so checking the card also covers the role
        // pointer. While one attraction runs, no second one starts.
        if (!card || player->buff->isAttracting()) return;
        // The same time goes to the pull, the buff and the whirlpool, which keeps the three in
        // step.
        const int time = static_cast<int>(card->value5);
        player->attractMonster(time, spawn.point, static_cast<int>(card->value3));
        player->buff->setActiveAttractMonster(time);
        if (SkillEntity* whirlpool = add(spawn, assistSlot())) whirlpool->setflyCount(time);
    }

    /// A player's lasts as long as its card says; a monster wears its own for life.
    void makeOffering(const Spawn& spawn, float bodyPercent, int bonusDamage) const {
        const CardDescribe* card = assistCard(caster_, caster_.skillIndex);
        // A player without an assist card gets no offering, nor does a caster that is neither
        // player nor monster.
        RoleEntity* role = card || asMonster(&caster_) ? asRole(&caster_) : nullptr;
        if (!role || role->buff->hasOfferings()) return;
        const int time = card ? static_cast<int>(card->value5) : SkillEntity::kEndless;
        // Set before the object is added; from here on the buff is what stops a second offering.
        role->buff->setOfferings(time);

        SkillEntity* offering = add(spawn, assistSlot());
        if (!offering) return;
        offering->setFollowEntity(role);
        offering->setflyCount(time);
        // Only a monster's offering goes on to be attached at a height and to carry bonus damage,
        // which bonusOf adds to each of its blows.
        if (card) return;
        offering->isAttached = true;
        offering->attachHeight = bodyPercent;
        offering->hitValue = bonusDamage;
    }

    BaseBattle& battle_;
    BaseEntity& caster_;
    const SkillDescribe& skill_;
    const SkillAddOn& addOn_;
};

}  // namespace

void BaseBattle::processSkill(BaseEntity& caster, const SkillDescribe* skill, int hits, int value) {
    // Callers pass the result of a table lookup unchecked, so an unknown skill id ends here.
    if (!skill) return;
    const Casting casting(*this, caster, *skill);
    if (skill->type == SkillType::Quake) {
        // `hits` matters to quakes alone, just as `value` matters only to the offerings of
        // Special5.
        if (hits > 0 && isShown()) SceneManager::battleScene->screenQuake(skill->skillAddOn);
    } else if (skill->type == SkillType::Fly) {
        casting.throwOne();
    } else {
        for (size_t index = 0; index < skill->skillAddOn.offsetXArr.size(); ++index) casting.conjure(index, value);
    }
}

// May return null, so a caller that goes on to set up the object has to check. Facing and camp are
// taken from the owner at the moment of casting.
SkillEntity* BaseBattle::addSkill(BaseEntity& owner, int skillId, Vec2 point, int delay, bool canFlyOut, int slot) {
    // Without animations an object would never tick, and so never end.
    const SkillDescribe* skill = SkillLib::getSkillDesc(skillId);
    if (!skill || skill->keyName.empty()) return nullptr;
    SkillEntity* object = SkillEntity::create();
    object->initSkill(&owner, skillId, point, owner.isFaceLeft, owner.camp, delay, canFlyOut, slot);
    // The object is shown only if its owner is, so a hidden caster does not give itself away.
    if (owner.isShown) object->onShow();
    addLoaded(object);
    return object;
}

}  // namespace kx
