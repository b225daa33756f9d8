// The "sync" object of a reply or a push: which parts of the player state changed, and who is told.
#pragma once

#include <json/forwards.h>

namespace kx {

class RoleProfile;

/// The integer that "PaomaDeng" carries: the feat that the marquee is to announce.
namespace MarqueeKind {
constexpr int kLadderTop = 1;
constexpr int kLadderGrade = 2;
constexpr int kWinStreak = 3;
}  // namespace MarqueeKind

/// Applies the keys that are present, always in the same order, and posts their notifications.
/// "FightValueChange" carries 1 when the value rose, and "NewFunctionStart" when a module is to be shown off.
void applySync(RoleProfile& role, const Json::Value& sync);

}  // namespace kx
