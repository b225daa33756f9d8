// The combat stats that fighters, monsters, equipment, cards and every other source of strength add up.
#pragma once

#include <json/forwards.h>

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kx {

struct PropertyStruct {
    int blood = 0;  ///< Maximum health.
    int maxMp = 0;
    int mpRecover = 0;
    int attack = 0;
    int defense = 0;
    int storm_hit = 0;  ///< Critical hits.
    int toughness = 0;
    int sunder = 0;    ///< Armour piercing.
    int shooting = 0;  ///< Accuracy.
    int dodge = 0;
    int damage_reduction = 0;
    float moveSpeedX = 0;  ///< The two speeds are set in battle, never read from a file.
    float moveSpeedY = 0;

    /// Reads each stat from the member named by its stem and the suffix: "blood", or "blood_base".
    static PropertyStruct fromJson(const Json::Value& row, std::string_view suffix = {});

    void reset() { *this = {}; }
    PropertyStruct& operator+=(const PropertyStruct& other);
    PropertyStruct& operator*=(int factor);
    PropertyStruct operator+(const PropertyStruct& other) const { return PropertyStruct(*this) += other; }
    PropertyStruct operator*(int factor) const { return PropertyStruct(*this) *= factor; }
    bool operator==(const PropertyStruct&) const = default;

    int getFightValue() const;
    /// (display name, value) of each stat that is not 0, or of all eleven.
    std::vector<std::pair<std::string, int>> formatString(bool all = false) const;
};

/// One of the eleven integer stats.
struct Stat {
    std::string_view stem;  ///< Its column in the tables; its display name is the text "attrName.<stem>".
    int PropertyStruct::*member;
    int weight;  ///< In tenths of a point of fight value.
};

/// In the order in which screens list them.
inline constexpr std::array<Stat, 11> kStats{{
    {"blood", &PropertyStruct::blood, 1},
    {"maxMp", &PropertyStruct::maxMp, 0},
    {"mpRecover", &PropertyStruct::mpRecover, 0},
    {"attack", &PropertyStruct::attack, 20},
    {"defense", &PropertyStruct::defense, 20},
    {"storm_hit", &PropertyStruct::storm_hit, 15},
    {"toughness", &PropertyStruct::toughness, 15},
    {"sunder", &PropertyStruct::sunder, 20},
    {"shooting", &PropertyStruct::shooting, 10},
    {"dodge", &PropertyStruct::dodge, 10},
    {"damage_reduction", &PropertyStruct::damage_reduction, 40},
}};

/// Stats that grow in a straight line, from the "_base" and "_adv" columns of a row.
struct LinearProps {
    PropertyStruct base;
    PropertyStruct adv;

    PropertyStruct getProp(int level) const { return base + adv * level; }
};

}  // namespace kx
