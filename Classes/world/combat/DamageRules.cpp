/*
 * Turns the stats of two fighters into the chance and damage of a hit. The functions keep no
 * state, and randomness enters as a roll that the caller passes. For one hit the results chain:
 * baseDamage, a possible critical factor, reducedDamage, then frameDamage, which alone cuts the
 * result to a whole number.
 */
#include "world/combat/DamageRules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kx::DamageRules {
namespace {

constexpr float kLowestHitChance = 0.7f;
// The square root in hitChance peaks at that of 1.4, about 1.183; 0.845 brings this back to about
// 1, so the chance tops out just below 1.
constexpr float kHitChanceRange = 0.3f * 0.845f;
constexpr float kLowestCriticalChance = 0.1f;
constexpr float kCriticalChanceRange = 0.2f;
constexpr float kGreatestReduction = 0.4f;
constexpr float kLowestSpread = 0.95f;
constexpr float kSpreadRange = 0.1f;
constexpr float kResistedBeheadingFactor = 2.5f;
constexpr int kHitsPerRageBand = 100;
constexpr int kLastRageBand = 2;
constexpr int kOneStarUpToPercent = 60;
constexpr int kTwoStarsUpToPercent = 85;

/// Diminishing returns: half the effect at 500 points, never all of it.
float saturation(int stat) {
    constexpr float kHalfEffectAt = 500;
    // Without the clamp a stat of -500 would divide by zero.
    const float points = static_cast<float>(std::max(stat, 0));
    return points / (points + kHalfEffectAt);
}

}  // namespace

float hitChance(int shooting, int dodge) {
    const float aim = static_cast<float>(std::max(shooting, 0));
    const float evasion = static_cast<float>(std::max(dodge, 0));
    const float sum = aim + evasion;
    if (sum == 0) return 1;
    // Without any aim the difference is zero on paper and may round to just below it.
    const float edge = std::max(0.0f, (aim * 0.6f / sum + 1) - (evasion * 0.8f / sum + 0.2f));
    // Equal stats give an edge of 1.3 - 0.6 = 0.7 and a chance of about 0.91; no aim at all gives
    // 0.7.
    return kLowestHitChance + kHitChanceRange * std::sqrt(edge);
}

float baseDamage(int attack, int defense, int sunder) {
    if (attack <= 0) return 1;
    const float force = static_cast<float>(attack);
    // Sunder beyond the defense is wasted: armour stops at 0, where the damage equals the attack.
    // Attack 300 against 250 defense and 50 sunder gives 90000 / 500 = 180.
    const float armour = static_cast<float>(std::max(0, defense - sunder));
    return std::max(1.0f, force * force / (force + armour));
}

float criticalChance(int stormHit) {
    return kLowestCriticalChance + kCriticalChanceRange * saturation(stormHit);
}

float reducedDamage(float damage, int damageReduction, float roll) {
    return damage * (1 - kGreatestReduction * saturation(damageReduction)) * (kLowestSpread + kSpreadRange * roll);
}

int frameDamage(float damage, int attackFramePercent, CardPower power, int bonus) {
    const float share = static_cast<float>(attackFramePercent);
    const float scaled = damage * share * (static_cast<float>(power.effectPercent) / 100);
    // The card's flat value is shared out by frame like the damage, but the bonus is added whole.
    // Damage 200, share 50, power 150 % and 40, bonus 10: (2000 + 15000) / 100 + 10 = 180.
    const float dealt = (share * static_cast<float>(power.effectValue) + scaled) / 100;
    return static_cast<int>(std::max(1.0f, dealt + static_cast<float>(std::max(bonus, 0))));
}

int beheadingDamage(int damage, int targetHp, bool targetResists) {
    return targetResists ? static_cast<int>(static_cast<float>(damage) * kResistedBeheadingFactor) : targetHp;
}

int rageForHit(int comboHits, std::span<const int> attackRage) {
    // Hit 100 is still in band 0 and hit 101 in band 1; from 201 on the band stays 2. A band that
    // the list lacks earns 0.
    const size_t band = std::clamp((comboHits - 1) / kHitsPerRageBand, 0, kLastRageBand);
    return band < attackRage.size() ? attackRage[band] : 0;
}

int percentOf(int value, int maximum) {
    // The product is taken in 64 bits because hp times 100 can exceed an int.
    return maximum > 0 ? static_cast<int>(int64_t{value} * 100 / maximum) : 0;
}

int starsForHp(int hp, int maxHp) {
    // Truncation favours the lower rating: 60.9 % counts as 60 and earns one star.
    const int percent = percentOf(hp, maxHp);
    if (percent <= kOneStarUpToPercent) return 1;
    return percent <= kTwoStarsUpToPercent ? 2 : 3;
}

}  // namespace kx::DamageRules
