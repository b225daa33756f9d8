/*
 * Works out a role's combat strength by adding up table rows for its rank, equipment, cards,
 * stones, fashions, body parts, weapon, fates and spirit. The same totals serve two ends:
 * fighterObject writes them under short wire keys, and fightValue weighs them into one number and
 * adds a share for each slotted card. Everything is computed afresh from the record on each call,
 * and the role is not changed.
 */
#include "server/Fighter.h"

#include <array>
#include <cstdio>
#include <map>

#include "server/Economy.h"
#include "server/Tables.h"

namespace server {
namespace {

struct Stat {
    const char* column;
    const char* wireKey;
    int weight;  ///< In tenths of a point of fight value.
};

// The position here is also the index into Stats::values, so the two stay in step. A stat of
// weight 0 is sent to clients but adds nothing to the fight value.
constexpr std::array<Stat, 11> kStats{{{"blood", "bl", 1},
                                       {"maxMp", "mm", 0},
                                       {"mpRecover", "mr", 0},
                                       {"attack", "at", 20},
                                       {"defense", "de", 20},
                                       {"storm_hit", "sh", 15},
                                       {"toughness", "tn", 15},
                                       {"sunder", "sd", 20},
                                       {"shooting", "so", 10},
                                       {"dodge", "dd", 10},
                                       {"damage_reduction", "dr", 40}}};

/// A sum of table rows. A row that is not there adds nothing.
struct Stats {
    std::array<int, kStats.size()> values{};

    // A null row ends the loop at once, so callers can pass a failed lookup straight in.
    void add(const Json::Value* row, const std::string& suffix = "", int times = 1) {
        for (std::size_t i = 0; row && i < kStats.size(); ++i)
            values[i] += (*row)[kStats[i].column + suffix].asInt() * times;
    }

    // With attack_base 100 and attack_adv 8, five steps add 140 attack.
    void addGrown(const Json::Value* row, int steps) {
        add(row, "_base");
        add(row, "_adv", steps);
    }

    // Divides once, after summing, so that fractions of different stats can join: 105 blood and 3
    // attack make 165 tenths, which gives 16.
    int fightValue() const {
        int tenths = 0;
        for (std::size_t i = 0; i < kStats.size(); ++i) tenths += values[i] * kStats[i].weight;
        return tenths / 10;
    }
};

// Level 0 and an id that is not an integer both mean no set, and give null.
const Json::Value* propertySet(Tables& tables, const Json::Value& id, int level) {
    return level > 0 && id.isInt() ? tables.findPair("equipProp", "id", id, "level", level) : nullptr;
}

/// The cards or pieces in a list of slots; null for an empty slot.
Json::Value worn(const Role& role, const char* slotsKey, const char* bagKey) {
    auto things = array();
    for (const auto& number : role.record()[slotsKey]) things.append(role.record()[bagKey][number.asString()]);
    return things;
}

// Each piece can bring four property sets: two at the level its experience reaches, and two at its
// "s" value, which add nothing while that is 0.
void addEquipment(Stats& stats, const Role& role) {
    auto& tables = role.tables();
    for (const auto& piece : worn(role, key::kWornEquips, key::kEquips)) {
        if (piece.isNull()) continue;
        const auto& row = tables.row("equip", piece["id"]);
        const int level = levelOf(tables, Owned::Equip, piece);
        for (const char* set : {"propId1", "propId2"}) stats.add(propertySet(tables, row[set], level));
        for (const char* set : {"equipStr1", "equipStr2"}) stats.add(propertySet(tables, row[set], piece["s"].asInt()));
    }
}

const Json::Value* cardProperties(Tables& tables, const Json::Value& card) {
    return propertySet(tables, tables.row("card", card["id"]).get("property", 0), card["s"].asInt());
}

void addFates(Stats& stats, const Role& role) {
    auto& tables = role.tables();
    std::map<int, int> piecesBySet;
    for (const auto& text : role.record()[key::kWornFates]) {
        const auto cell = parseFateCell(text.asString());
        const auto* fate = tables.find("fate", cell.id);
        // A cell whose id has no row in the fate table is skipped.
        if (!fate) continue;
        stats.addGrown(fate, fateLevel(*fate, cell.experience));
        const auto* set = tables.find("coverSet", (*fate)["coverSet"].asInt());
        if (set && contains((*set)["equip"], cell.id)) ++piecesBySet[(*set)["id"].asInt()];
    }
    // Bonuses build up with every second piece: five pieces of a set add the rows for 2 and for 4.
    for (const auto& [set, pieces] : piecesBySet) {
        for (int count = 2; count <= pieces; count += 2)
            stats.add(tables.findPair("coverSet", "id", set, "num", count));
    }
}

Stats statsOf(const Role& role) {
    auto& tables = role.tables();
    const auto& record = role.record();
    Stats stats;
    // The base values belong to level 1, so a role of level 10 adds nine steps.
    stats.addGrown(tables.find("role", record[key::kRank], "evolutionLevel"), role.level() - 1);
    addEquipment(stats, role);
    for (const auto& card : worn(role, key::kCardSlots, key::kCards)) {
        if (!card.isNull()) stats.add(cardProperties(tables, card));
    }
    for (const auto& stone : record[key::kMagicStones]) stats.add(tables.find("magicStone", stone));
    for (const auto& fashion : record[key::kFashions]) stats.add(tables.find("fashions", fashion));
    for (int part = 0; part < sizeOf(record[key::kBodyLevels]); ++part) {
        // Body levels are stored from index 0, while the table numbers the parts from 1.
        stats.addGrown(tables.find("strengthenParts", part + 1, "bodyParts"), record[key::kBodyLevels][part].asInt());
    }
    stats.addGrown(tables.findPair("weapon", "id", record[key::kWeaponStage], "profession", role.profession()),
                   role.number(key::kWeaponLevel));
    addFates(stats, role);
    stats.addGrown(tables.find("god", record[key::kSpiritStage], "evolutionLevel"),
                   tables.levelAt(role.number(key::kSpiritExperience), "godLevel"));
    return stats;
}

}  // namespace

Json::Value fighterObject(const Role& role, Camp camp) {
    auto fighter = object({{"r", role.id()},
                           {"n", role.name()},
                           {"l", role.level()},
                           {"t", role.profession()},
                           {"f", role.number(key::kFashion)},
                           {"gid", static_cast<int>(camp)},
                           {"sku", worn(role, key::kCardSlots, key::kCards)}});
    const auto stats = statsOf(role);
    for (std::size_t i = 0; i < kStats.size(); ++i) fighter[kStats[i].wireKey] = stats.values[i];
    return fighter;
}

// A slotted card's property set counts in the role's totals and again in the card's own share.
// That share also holds its force: forceBase 100 and forceAdv 10 at level 4 give 130.
int fightValue(const Role& role) {
    auto& tables = role.tables();
    int value = statsOf(role).fightValue();
    for (const auto& card : worn(role, key::kCardSlots, key::kCards)) {
        if (card.isNull()) continue;
        const auto& row = tables.row("card", card["id"]);
        Stats own;
        own.add(cardProperties(tables, card));
        value += row["forceBase"].asInt() + row["forceAdv"].asInt() * (levelOf(tables, Owned::Card, card) - 1) +
                 own.fightValue();
    }
    return value;
}

// "F12_350_1" gives id F12, experience 350 and locked. Text without an underscore is taken whole
// as the id, and the other fields keep their defaults. Reading at most nine digits keeps the
// experience within an int.
FateCell parseFateCell(const std::string& text) {
    FateCell cell{.id = text.substr(0, text.find('_'))};
    int lock = 0;
    std::sscanf(text.c_str() + cell.id.size(), "_%9d_%1d", &cell.experience, &lock);
    cell.locked = lock != 0;
    return cell;
}

// The steps are costs of single levels, not running totals. With steps 100, 200 and 400, an
// experience of 350 pays for two and gives level 2; exactly 300 gives level 2 as well.
int fateLevel(const Json::Value& fate, int experience) {
    int level = 0;
    for (const auto& step : fate["levelUpExp"]) {
        experience -= step.asInt();
        if (experience < 0) break;
        ++level;
    }
    return level;
}

}  // namespace server
