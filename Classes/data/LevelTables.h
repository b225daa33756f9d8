// Experience curves: of the role, the pet, equipment and cards.
#pragma once

#include <json/forwards.h>

#include <map>
#include <string_view>
#include <unordered_map>

#include "data/DescBaselib.h"

namespace kx {

struct LevelDesc {
    int level = 0;
    int levelUpExp = 0;  ///< What it took to get here from the level before.
    int expirence = 0;   ///< The total at which this level begins.
};

struct PetLevelDesc : LevelDesc {
    int popularity = 0;   ///< The prestige that one training costs.
    int money = 0;        ///< The diamonds that one training costs.
    int isEvolution = 0;  ///< Not 0 when the pet must evolve at this level.
};

/// Turns an experience total into a level and a level into the totals it covers.
class LevelCurve {
public:
    /// The highest level reached with this total; 0 below the first.
    int getLevel(int exp) const;
    int getMinExp(int level) const;
    /// Where the next level begins; -1 at the top.
    int getMaxExp(int level) const;
    const LevelDesc* getLevelDesc(int level) const;

    /// The curve ends at the first row that lacks the experience column.
    void readColumn(const Json::Value& rows, std::string_view expColumn);

    int minLevel = -1;
    int maxLevel = 0;

protected:
    void clear();
    /// Levels come in ascending order.
    const LevelDesc& append(int level, int expirence);

private:
    std::map<int, LevelDesc> levelDescs;
};

/// A curve that has a file to itself.
class LevelLibTemplate : public DescBaselib, public LevelCurve {
public:
    void initialize() override;

private:
    virtual const char* getDescPath() const = 0;
    virtual void readExtras(const LevelDesc&, const Json::Value& /*row*/) {}
};

class LevelLib : public LevelLibTemplate {
public:
    static LevelLib* getInstance();

private:
    const char* getDescPath() const override { return "desc/level.json"; }
};

class PetLevelDescLib : public LevelLibTemplate {
public:
    static PetLevelDescLib* getInstance();
    const PetLevelDesc* getPetLevelDesc(int level) const;

private:
    const char* getDescPath() const override { return "desc/godLevel.json"; }
    void readExtras(const LevelDesc& desc, const Json::Value& row) override;

    std::unordered_map<int, PetLevelDesc> petLevels_;
};

/// One curve for each quality, 1 to 5. Any other quality behaves as an empty curve.
struct EquipLevelLibs {
    using EquipLevelLib = LevelCurve;

    static void initialize();
    static const EquipLevelLib* getLevelLib(int quality);
    static int getLevel(int quality, int exp);
    static int getMinExp(int quality, int level);
    static int getMaxExp(int quality, int level);
};

/// One curve for each card type, 1 to 4, and quality, 1 to 5. Any other pair behaves as an empty curve.
struct CardLevelLibs {
    using CardLevelLib = LevelCurve;

    static void initialize();
    static const CardLevelLib* getLevelLib(int type, int quality);
    static int getLevel(int type, int quality, int exp);
    static int getMinExp(int type, int quality, int level);
    static int getMaxExp(int type, int quality, int level);
};

}  // namespace kx
