// The passing sights of a fight: sparks, numbers, puffs. They are made only while the world is on show, and nothing
// in the rules depends on them. Points are in the world.
#pragma once

#include "engine/base/Geometry.h"

namespace kx {
class Node;
}

namespace kx::BattleEffects {

constexpr int kEffectDepth = 1000;
constexpr int kNumberDepth = 10000;

void playOnce(const char* name, Vec2 point, float framesPerSecond = 30);
/// At the centre of `body`, and moving with it.
void playOn(Node& body, const char* name);
/// Among the roles, at their kind of depth.
void playAmongRoles(const char* name, int loops, Vec2 point, int depth);

/// Somewhere near the point; it grows with the combo.
void hitSpark(int comboHits, Vec2 point, int roleId);
void dodgeMark(Vec2 point);
void criticalMark(Vec2 point);

void hurtNumber(int value, Vec2 point, bool critical, int depth = kNumberDepth);
void healNumber(int value, Vec2 point, int depth = kNumberDepth);
void manaNumber(int value, Vec2 point, int depth = kNumberDepth);

}  // namespace kx::BattleEffects
