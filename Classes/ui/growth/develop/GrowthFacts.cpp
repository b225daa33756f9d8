/*
 * Gathers into one value what the growth panels show about a card or piece, from the player's
 * record and the description tables. An owned subject can be read with a gain added, which shows
 * the values after feeding without changing the record; a mere id gives a preview at level 1. In
 * both cases the base part is copied first, then the level and strength, and readRow comes last
 * because its texts depend on them.
 */
#include "ui/growth/develop/GrowthFacts.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/player/BackpackManager.h"
#include "core/player/CardManager.h"
#include "core/player/Grade.h"
#include "data/CardTables.h"
#include "data/EquipTables.h"
#include "data/LevelTables.h"
#include "data/TextManager.h"

namespace kx {
namespace {

// The tables count time in ticks: 45 of them are 1.5 seconds.
constexpr float kTicksPerSecond = 30;

enum class Duration { WholeSeconds, Exact };

std::string describeSkill(const CardDescribe& card, int level, Duration duration) {
    // Cuts off the fraction and does not round, so 12.9 becomes 12.
    const auto whole = [](float value) { return static_cast<int>(value); };
    const float seconds = card.getBuffLastTime(level) / kTicksPerSecond;
    const TextValues values{
        {"value_1", whole(card.getBuffTriggleProb(level))},
        {"value_2", whole(card.getBuffEffectPer(level))},
        {"value_3", whole(card.getBuffHurtValue(level))},
        {"value_4", whole(card.getBuffTriggleHp(level))},
        duration == Duration::Exact ? TextValue("value_5", seconds) : TextValue("value_5", whole(seconds)),
        {"mpfall", card.mpFall},
        {"effect_percent", card.getEffectPercent(level)},
        {"cd", card.cd / kTicksPerSecond},
        {"lossMp", card.lossMp},
        {"lossMpPercent", whole(card.lossMpPercent * 100)},
        {"lossCd", card.lossCd / kTicksPerSecond},
        {"lossCdPercent", whole(card.lossCdPercent * 100)},
    };
    return tr(fmt::format("card.{}.desc", card.id), values, 1);
}

void readRow(GrowthFacts& facts, const CardDescribe& card, Duration duration) {
    facts.strengthLimit = card.strengthLimit;
    facts.strengthCoin = card.strengthCoin;
    facts.evolvesInto = card.evolutionCard;
    facts.evolutionNeed = card.evolutionNeed;
    // A feed card keeps its description and strength values unfilled. `isFeed` must therefore be
    // set before this is called.
    if (facts.isFeed) return;
    facts.description = describeSkill(card, facts.level, duration);
    facts.strengthStats = card.getProp(facts.strength).formatString();
}

void readRow(GrowthFacts& facts, const EquipDesc& piece) {
    facts.strengthLimit = piece.strengthLimit;
    facts.strengthCoin = piece.strengthCoin;
    facts.evolvesInto = piece.evolutionEquip;
    facts.evolutionNeed = piece.evolutionNeed;
    facts.isWearable = piece.position != 0;
    facts.baseStats = piece.getProp(facts.level).formatString();
    facts.extraStats = piece.getExtProp(facts.level).formatString();
    // A piece that was never strengthened has no text here.
    if (facts.strength > 0) facts.strengthStats = piece.getGrowProp(facts.strength).formatString();
}

/// `record` is a `CardStruct` or an `EquipStruct`.
void readRecord(GrowthFacts& facts, const auto& record) {
    // Asks the record for its level, so experience gained must be added before this call.
    facts.level = record.getLevel();
    facts.exp = record.exp;
    facts.expInLevel = record.getCurLevelExp();
    facts.levelSpan = record.getCurLevelMaxExp();
    facts.strength = record.strengthLevel;
    facts.isBetter = record.isBetter;
    facts.canEvolve = record.canEvolve;
}

}  // namespace

bool GrowthFacts::hasNextForm() const {
    // Judged by `quality2` alone; `evolvesInto` is not consulted.
    return quality2 == kEvolvable;
}

std::optional<GrowthFacts> ownedFacts(GrowableKind kind, int number, Gain gain) {
    const auto owned = ownedGrowable(kind, number);
    if (!owned) return std::nullopt;
    GrowthFacts facts;
    static_cast<OwnedGrowable&>(facts) = *owned;
    if (kind == GrowableKind::Card) {
        // A copy, so the gain below stays out of the player's own record. The pointer is used
        // unchecked because ownedGrowable has already found this number.
        CardStruct card = *CardManager::getInstance().getCard(number);
        card.exp += gain.exp;
        card.strengthLevel += gain.strength;
        readRecord(facts, card);
        readRow(facts, *card.getCardDesc(), Duration::WholeSeconds);
    } else {
        EquipStruct piece = *BackpackManager::getInstance().getEquip(number);
        const EquipDesc& row = *piece.getEquipDesc();
        if (gain.exp > 0) piece.setExpInfo(piece.exp + gain.exp);
        // The gain stops at the limit: level 8 with a gain of 5 and a limit of 10 gives 10.
        if (gain.strength > 0) piece.strengthLevel = std::min(piece.strengthLevel + gain.strength, row.strengthLimit);
        readRecord(facts, piece);
        readRow(facts, row);
    }
    return facts;
}

std::optional<GrowthFacts> previewFacts(GrowableKind kind, const std::string& id) {
    const auto look = growableLook(kind, id);
    if (!look) return std::nullopt;
    GrowthFacts facts;
    static_cast<GrowableLook&>(facts) = *look;
    // Set before readRow, which reads the values for this level.
    facts.level = 1;
    if (kind == GrowableKind::Card) {
        const CardDescribe& card = *CardLib::getCardDesc(id);
        // A card shows the same figure as its experience and its span, while a piece below has its
        // own experience and takes the span from its colour at level 1.
        facts.exp = facts.levelSpan = card.getLevelUpExp();
        readRow(facts, card, Duration::Exact);
    } else {
        const EquipDesc& piece = *EquipLib::getEquipDesc(id);
        facts.exp = piece.exp;
        facts.levelSpan = EquipLevelLibs::getMaxExp(facts.color, 1);
        readRow(facts, piece);
    }
    return facts;
}

}  // namespace kx
