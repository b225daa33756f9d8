// Holders of combat stats, and the sums that give a role and a trap theirs.
#pragma once

#include <map>

#include "core/player/CardStruct.h"
#include "core/player/ItemStruct.h"
#include "core/player/RoleRecords.h"
#include "data/PropertyStruct.h"

namespace kx {

class PropInterface : public Object {
public:
    static PropInterface* create() { return make<PropInterface>(); }

    void initWithJson(const Json::Value& row, std::string_view suffix = {}) {
        prop = PropertyStruct::fromJson(row, suffix);
    }
    void initWithProp(const PropInterface& other) { prop = other.prop; }

    PropertyStruct prop;
};

/// Everything that makes a role strong. A monster has only the first two.
struct StatSources {
    static constexpr int kNone = -1;

    /// The id of the role's description.
    int profession = 0;
    int level = 0;
    int rank = kNone;
    /// Entries of these two may be null.
    EquipList equips{};
    CardList cards{};
    std::vector<std::string> magicStones{};
    std::vector<int> fashions{};
    /// By body part, from 0.
    std::map<int, int> bodyPartLevels{};
    int weaponId = kNone;
    int weaponLevel = kNone;
    std::vector<ObjFatePackCell> fateCells{};
    int spiritLevel = kNone;
    int spiritRank = kNone;
};

class RoleProperty : public PropInterface {
public:
    static RoleProperty* create(StatSources sources) { return make<RoleProperty>(std::move(sources)); }
    explicit RoleProperty(StatSources from) : sources(std::move(from)) { calculate(); }

    /// What a table lacks adds nothing.
    void calculate();

    /// Copies, so a preview may change them and calculate again.
    StatSources sources;
};

class TrapProperty : public PropInterface {
public:
    static TrapProperty* create(int trapId, int level) { return make<TrapProperty>(trapId, level); }
    TrapProperty(int trapId, int level);
};

}  // namespace kx
