// The numbers by which cards, monster buffs and icons name a status effect.
#pragma once

namespace kx {

/// Tables may hold other numbers too: those change nothing, but still show their icon.
enum class BuffKind {
    None = -100,
    Blood = 0,
    Attack = 1,
    Defense = 3,
    StormHit = 5,
    Toughness = 6,
    Sunder = 7,
    Shooting = 8,
    Dodge = 9,
    DamageReduction = 11,
    SuperArmor = 12,
    Frozen = 13,
    Vampire = 14,
    BackToBlue = 15,
    Poisoned = 16,
    Burning = 17,
    MoveSpeed = 18,
    MoveSpeedX = 19,
    MoveSpeedY = 20,
    Shield = 21,
    CoolDownCut = 22,
    DrawnIn = 23,
    Offerings = 26,
    Beheading = 27,
    Rebound = 28,
    Chaos = 29,
    Confinement = 30,
    Pulled = 31,
};

/// Which way a stat moves.
enum class BuffTarget { Raise = 100, Cut = 101 };

/// The remaining time of something that never ends. Any negative duration means this.
constexpr int kPermanent = -100;

}  // namespace kx
