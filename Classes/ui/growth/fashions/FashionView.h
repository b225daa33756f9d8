// What the fashion window and its summary both show: nine bonuses, a fight value and the dressed hero.
#pragma once

#include <array>

#include "data/PropertyStruct.h"

namespace kx {

class Node;

/// In the order of the texts "feshionsUi.feshionAttr_1" to "_9".
inline constexpr std::array kFashionBonuses{
    &PropertyStruct::blood,     &PropertyStruct::attack,    &PropertyStruct::defense,
    &PropertyStruct::storm_hit, &PropertyStruct::toughness, &PropertyStruct::shooting,
    &PropertyStruct::dodge,     &PropertyStruct::sunder,    &PropertyStruct::damage_reduction,
};

/// Both replace what `place` held, and bear a null one.
void showFightValue(Node* place, int value);
void showDressedRole(Node* place, int fashionId);

}  // namespace kx
