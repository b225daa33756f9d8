// What the assist card paired with a player's skill adds to that skill.
#pragma once

namespace kx {

class BaseEntity;
class RoleEntity;
struct CardDescribe;

/// The card that assists the skill in `slot`; null unless `owner` is a player who has one there.
const CardDescribe* assistCard(BaseEntity& owner, int slot);

/// Whether the card casts a skill of its own, and its chance has come up.
bool conjuresNow(const CardDescribe& card);

/// Rolls for the buff that the hit's assist card gives its owner or its victim.
void handleBuff(const BaseEntity& hitter, RoleEntity& owner, RoleEntity& target);

/// Rolls for the beheading of a frozen, poisoned or burning victim.
bool beheadsNow(const BaseEntity& hitter, RoleEntity& owner, const RoleEntity& target);

}  // namespace kx
