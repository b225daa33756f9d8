// Everything that lies in the backpack, and the fates.
#pragma once

#include <string>
#include <vector>

#include "data/PropertyStruct.h"
#include "engine/base/OrderedMap.h"

namespace kx {

struct ItemDesc {
    std::string icon;
    std::string id;
    int priority = 0;
    int stackNum = 0;
    std::string type;  ///< "material", "medicine", "gift", "fatebox", "magicStone", "fragment", "equip" ...
    int color = 0;
    int sellCoin = 0;  ///< -1 when it cannot be sold.
    int isUse = 0;
    int compositeNum = 0;  ///< -1 when it cannot be composed.
    std::string compositeTarget;
    std::string name;
    int compositeCost = 0;
    int rateAddition = 0;
    std::vector<int> searchId;  ///< The levels that drop it.

    bool isEquipment() const { return id.starts_with('E'); }
    /// Equipment looks and is named differently for each profession; other items ignore the arguments.
    std::string getIcon(int variant, int profession) const;
    std::string getItemName(int profession) const;
    std::string getItemDescribe(int profession) const;
};

struct ItemLib {
    static void initialize();
    static const ItemDesc* getItemDesc(const std::string& id);
    static OrderedMap<std::string, ItemDesc> descs;
};

struct MedicineDesc {
    std::string id;
    int num = 0;  ///< The percentage it heals.
};

struct MedicineLib {
    static void initialize();
    static const MedicineDesc* getMedicineDesc(const std::string& id);
    static OrderedMap<std::string, MedicineDesc> descs;
};

struct FragmentDescribe {
    std::string id;
    int num = 0;  ///< How many make a whole.
};

struct FragmentDescLib {
    static void initialize();
    static const FragmentDescribe* getFragmentDescById(const std::string& id);
    static OrderedMap<std::string, FragmentDescribe> descs;
};

struct GiftDesc {
    std::string id;
    int level = 0;  ///< The role level needed to open it.
};

struct GiftLib {
    static void initialize();
    static const GiftDesc* getGiftDesc(const std::string& id);
    static OrderedMap<std::string, GiftDesc> descs;
};

/// A fate's levels count from 0.
struct FateDesc : LinearProps {
    std::string id;
    int color = 0;
    int type = 0;
    int basicExp = 0;
    int coverSet = 0;  ///< 0 for none.
    int sellCoin = 0;
    std::string icon;
    std::vector<int> levelUpExp;  ///< What each next level takes.

    int GetLevel(int exp) const;
    int GetMinExp(int level) const;
    /// -1 at the top level.
    int GetMaxExp(int level) const;
};

struct FateLib {
    static void initialize();
    static const FateDesc* getFateDesc(const std::string& id);
    static OrderedMap<std::string, FateDesc> descs;
};

struct FateBoxdescribe {
    std::string id;
    int level = 0;
};

struct FateBoxlib {
    static void initialize();
    static const FateBoxdescribe* getFateBoxdescribe(const std::string& id);
    static OrderedMap<std::string, FateBoxdescribe> descs;
};

/// The price of one hunt for a fate.
struct ExtractFateDesc {
    int id = 0;
    int needCoin = 0;
    int needMoney = 0;
};

struct ExtractFateLib {
    static void initialize();
    static const ExtractFateDesc* getExtractFateDesc(int id);
    static OrderedMap<int, ExtractFateDesc> descs;
};

}  // namespace kx
