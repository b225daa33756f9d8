// The role's long-term growth: the soul weapon, fashions, ranks, the pet's strengthening and titles.
#pragma once

#include <string>
#include <vector>

#include "data/MaterialInfo.h"
#include "data/PropertyStruct.h"
#include "engine/base/OrderedMap.h"

namespace kx {

/// One stage of a profession's soul weapon, and what advancing from it needs.
struct WeaponDesc : LinearProps {
    static constexpr int kLastStage = -1;
    static constexpr int kNotRequired = -9;

    int id = 0;
    int profession = 0;
    int evolutionLevel = 0;
    int color = 0;
    int level = 0;  ///< A role level, `kLastStage` or `kNotRequired`.
    int evolution = 0;
    std::vector<int> pve;
    int levelLimit = 0;
    /// What the advance to the next stage consumes.
    std::vector<MaterialInfo> evolutionNeed;
};

struct WeaponLib {
    static void initialize();
    static const WeaponDesc* getWeaponDesc(int id, int profession);
    static OrderedMap<int, OrderedMap<int, WeaponDesc>> descs;  ///< By id, then by profession.
};

struct FashionsDescribe {
    int id = 0;  ///< Also the variant of the role's animations.
    std::string icon;
    std::string name;  ///< A picture.
    int prioritye = 0;
    int color = 0;
    int vip = 0;
    int level = 0;
    PropertyStruct prop;
};

struct FashionsLib {
    static void initialize();
    static const FashionsDescribe* getFashionsDescByID(int id);
    static OrderedMap<int, FashionsDescribe> fashionsDescDic;
};

/// A rank of the role.
struct RoleMagicDescribe : LinearProps {
    int id = 0;
    int evolutionLevel = 0;
    int color = 0;

    /// Level 1 is the base alone: one step behind the other linear tables.
    PropertyStruct getProp(int level) const { return LinearProps::getProp(level - 1); }
};

struct RoleMagicLib {
    static void initialize();
    static const RoleMagicDescribe* getLevelDesc(int evolutionLevel);
    static OrderedMap<int, RoleMagicDescribe> roleDic;
};

struct GodStrengthDesc {
    int id = 0;
    int level = 0;
    int coin = 0;
    int probability = 0;
    int isRollBack = 0;
    std::vector<MaterialInfo> costMaterial;
    std::vector<MaterialInfo> guarantees;
    PropertyStruct prop;
};

struct GodStrengthDescLib {
    static void initialize();
    static OrderedMap<int, GodStrengthDesc> descs;  ///< By level.
};

struct TitleDesc {
    int id = 0;
    std::string pic;
    std::string bg;
};

struct TitleLib {
    static void initialize();
    static const TitleDesc* getTitleDesc(int id);
    static OrderedMap<int, TitleDesc> descs;
};

}  // namespace kx
