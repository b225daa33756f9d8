// Equipment and what improves it: levelled stats, strengthening, sets, sockets and magic stones.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "data/MaterialInfo.h"
#include "data/PropertyStruct.h"
#include "engine/base/OrderedMap.h"

namespace kx {

struct EquipDesc {
    static constexpr int kFeedType = 8;

    std::string id;
    int position = 0;  ///< The body part, from 1; 0 cannot be worn.
    int profession = 0;
    int type = 0;
    int quality = 0;
    int quality2 = 0;  ///< 1 marks a piece that can evolve.
    int exp = 0;
    int levelLimit = 0;
    int strengthLimit = 0;
    int propId1 = -1;  ///< `EquipPropLib` ids, -1 for none: the base and the extra stats by level,
    int propId2 = -1;
    int equipStr1 = -1;  ///< and what strengthening adds to each.
    int equipStr2 = -1;
    int strengthCoin = 0;
    std::string evolutionEquip;
    std::vector<MaterialInfo> evolutionNeed;
    std::vector<std::string> strengthEquip;  ///< The ids that count as this piece when strengthening.

    PropertyStruct getProp(int level) const;
    PropertyStruct getExtProp(int level) const;
    PropertyStruct getGrowProp(int strengthLevel) const;
    PropertyStruct getTotalProp(int level, int strengthLevel) const;
};

struct EquipLib {
    static void initialize();
    static const EquipDesc* getEquipDesc(const std::string& id);
    static OrderedMap<std::string, EquipDesc> descs;
};

/// Stats listed level by level.
struct EquipPropDesc {
    int id = 0;
    std::unordered_map<int, PropertyStruct> levels;

    /// All zero for a level that is not listed.
    PropertyStruct getProp(int level) const;
};

struct EquipPropLib {
    static void initialize();
    static const EquipPropDesc* getEquipPropDesc(int id);
    /// All zero for the id -1, for level 0, and when the id or the level is not listed.
    static PropertyStruct getProp(int id, int level);
    static OrderedMap<int, EquipPropDesc> descs;
};

struct StrengthenPartsDesc : LinearProps {
    int bodyParts = 0;
};

struct StrengthenPartsLib {
    static void initialize();
    static const StrengthenPartsDesc* getStrengthenPartsDesc(int bodyPart);
    static OrderedMap<int, StrengthenPartsDesc> descs;
};

/// A set of fates and its bonuses.
struct CoverSetDesc {
    int id = 0;
    std::vector<std::string> equips;
    std::unordered_map<int, PropertyStruct> bonuses;

    /// The bonus for exactly this many pieces.
    PropertyStruct getProp(int count) const;
    bool ExistObj(const std::string& itemId) const;
};

struct CoverSetLib {
    static void initialize();
    static const CoverSetDesc* getCoverSetDesc(int id);
    static OrderedMap<int, CoverSetDesc> descs;
};

/// What one step of strengthening costs.
struct StrengthDescribe {
    int id = 0;
    int strengthenId = 0;  ///< One of `StrengthLib`'s kinds.
    int level = 0;
    int costMoney = 0;
    int costCoin = 0;
    int costExploit = 0;
    std::string costMaterialId;
    int costMaterialCount = 0;
    int probability = 0;
};

struct StrengthLib {
    static constexpr int kSkill = 1;
    static constexpr int kBuild = 2;
    static constexpr int kWeapon = 3;

    static void initialize();
    static const StrengthDescribe* getStrengthDesc(int level, int kind);
    static OrderedMap<int, StrengthDescribe> strengthSkillDescs;
    static OrderedMap<int, StrengthDescribe> strengthBuildDescs;
    static OrderedMap<int, StrengthDescribe> strengthWeaponDescs;
};

/// What opens a socket.
struct JewelOpenDesc {
    int id = 0;
    int level = 0;
    int weaponEvolutionLevel = 0;
};

struct JewelOpenLib {
    static void initialize();
    static const JewelOpenDesc* getJewelOpenDesc(int id);
    static OrderedMap<int, JewelOpenDesc> descs;
};

struct MagicStoneDescribe {
    std::string id;
    int color = 0;
    int level = 0;     ///< The role level it needs.
    int position = 0;  ///< Its slot, from 1.
    int prime = 0;     ///< The rank it belongs to.
    PropertyStruct prop;
};

struct MagicStoneDeslib {
    static void initialize();
    static const MagicStoneDescribe* getMagicStoneDesByID(const std::string& id);
    static const MagicStoneDescribe* getMagicStoneDesByBodyPos(int position, int rank);
    static OrderedMap<std::string, MagicStoneDescribe> descs;
};

}  // namespace kx
