// The arithmetic of a hit, from the dodge to the damage dealt. Chance comes in as an argument.
#pragma once

#include <span>

namespace kx::DamageRules {

constexpr float kCriticalFactor = 1.5f;

/// The attack lands unless a roll in [0, 1] exceeds this.
float hitChance(int shooting, int dodge);

/// Attack against the defense that armour piercing leaves; at least 1.
float baseDamage(int attack, int defense, int sunder);

float criticalChance(int stormHit);

/// After the target's damage reduction and a spread of 5 % either way; `roll` is in [0, 1].
float reducedDamage(float damage, int damageReduction, float roll);

/// What a card makes of the damage. The default is a plain attack.
struct CardPower {
    int effectPercent = 100;
    int effectValue = 0;
};

/// The share of one animation frame, plus a skill object's bonus when that is positive; at least 1.
int frameDamage(float damage, int attackFramePercent, CardPower power = {}, int bonus = 0);

/// A beheading kills the rank and file outright, but only wounds players and bosses deeply.
int beheadingDamage(int damage, int targetHp, bool targetResists);

/// The rage a hit earns at this combo count; `attackRage` has one value for each band of a hundred hits.
int rageForHit(int comboHits, std::span<const int> attackRage);

/// Whole percent, truncated; 0 when there is no maximum.
int percentOf(int value, int maximum);

/// The rating of a won mission: 1 to 3.
int starsForHp(int hp, int maxHp);

}  // namespace kx::DamageRules
