// What the bag holds: stacks of items and pieces of equipment.
#pragma once

#include <json/forwards.h>

#include <string>
#include <vector>

#include "engine/base/Object.h"

namespace kx {

struct EquipDesc;
struct ItemDesc;
struct PropertyStruct;

enum class ItemKind { Item = 1, Equip = 2 };

struct ItemStruct : Object {
    static ItemStruct* create(std::string itemId, int count);

    /// Null when the table lacks the id.
    const ItemDesc* getItemDesc() const;

    std::string itemId;
    int count = 0;
    ItemKind kind = ItemKind::Item;
    /// Worth the player's attention: it could be worn, inlaid or put together.
    bool isBetter = false;
    /// Only ever set on equipment.
    bool canEvolve = false;
};

/// A piece without its two descriptions has level 0 and no properties. For a preview, work on a copy.
struct EquipStruct : ItemStruct {
    EquipStruct() { kind = ItemKind::Equip; }
    /// From {"id", "e", "s"}. Null, and logged, when the id is not equipment's.
    static EquipStruct* createWithJson(int instanceId, const Json::Value& piece);

    const EquipDesc* getEquipDesc() const;
    /// Whether both tables know the piece.
    bool isDescribed() const;

    int getLevel() const;
    /// The experience gathered within the level, and the level's span.
    int getCurLevelExp() const;
    int getCurLevelMaxExp() const;
    /// Sets `exp`, but no higher than the piece's top level allows.
    void setExpInfo(int newExp);

    PropertyStruct getProp() const;
    PropertyStruct getExtProp() const;
    /// What strengthening adds.
    PropertyStruct getGrowProp() const;
    PropertyStruct getTotalProp() const;

    /// Recomputes `canEvolve`.
    void setEvolutionStatus();

    int instanceId = 0;
    int exp = 0;
    int strengthLevel = 0;
};

using ItemList = std::vector<Ref<ItemStruct>>;
using EquipList = std::vector<Ref<EquipStruct>>;

}  // namespace kx
