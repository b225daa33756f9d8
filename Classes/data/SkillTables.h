// Attacks, skills and the objects they throw.
#pragma once

#include "data/EntityDescribe.h"
#include "engine/base/OrderedMap.h"

namespace kx {

enum class SkillType { None = -1, Hurt, Desc, Quake, Fly, Special1, Special2, Special3, Special4, Special5 };
/// How the victim reacts.
enum class HurtType { Normal, StrikeOut, NoEffect, Control1 = 100 };
/// What a flying object's life is counted in.
enum class FlyType { None = -1, ByFrame, ByCycle };

/// The parameters that only some kinds of skill have. The lists run in parallel but may differ in length.
struct SkillAddOn {
    float offsetX = 0;
    float offsetY = 0;
    float delay = 0;
    float canFlyOut = 1;
    std::vector<float> offsetXArr;
    std::vector<float> offsetYArr;
    std::vector<float> delayArr;
    std::vector<float> canFlyOutArr;
    std::vector<float> bodyPercent;
    FlyType flyType = FlyType::None;
    float flyFrame = 0;
    float flyCycle = 0;
    float flySpeedX = 0;
    float flySpeedY = 0;
    float yb = 0;  ///< How far a quake shakes the screen.
};

struct SkillDescribe : EntityDescribe {
    int skillId = 0;
    SkillType type = SkillType::None;
    HurtType hurtType = HurtType::Normal;
    float flySpeedH = 12;
    float flySpeedX = 9;
    float hitSpeedA = 0.8f;
    float hitSpeedX = 4;
    int attackOnAir = 0;
    float attackOnAirSpeed = 0.3f;
    int relativeSkill = -1;
    int attackFramePercent = 0;
    int attackedHitRecover = 0;
    int attackerHitRecover = 0;
    int hasCreateState = 0;
    int hasEffectState = 0;
    float attackAreaY = 15;
    bool isblack = true;
    std::vector<int> effectId;  ///< The skills that this one spawns.
    SkillAddOn skillAddOn;
    std::string beginSnd;
    std::string flySnd;
    std::string bombSnd;

    FlyType getFlyType() const { return skillAddOn.flyType; }
    void playBeginSnd() const;
    void playFlySnd() const;
    void playBombSnd() const;

    /// At full detail the skills of `effectId` are loaded too. Skills have no variants.
    void load(int detail, bool real, int variant = 0) const override;
    std::string getRootDir() const override { return "anim/skill/"; }
    int getState(std::string_view name) const override;

private:
    mutable bool isLoading_ = false;
};

struct SkillLib {
    static void initialize();
    static const SkillDescribe* getSkillDesc(int skillId);
    static const SkillDescribe* getSkillDescWithLoad(int skillId, bool real);
    static SkillType getSkillType(const std::string& name);
    static HurtType getHurtType(const std::string& name);
    static constexpr int getSkillMold(HurtType hurtType) { return hurtType == HurtType::Control1 ? 0 : 1; }
    static OrderedMap<int, SkillDescribe> skillDescs;
};

}  // namespace kx
