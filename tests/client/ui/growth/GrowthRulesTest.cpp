#include "ui/growth/develop/GrowthRules.h"

#include <gtest/gtest.h>

#include <map>

namespace kx {
namespace {

/// The popup's column from the top; a disabled button stands in brackets.
std::string column(GrowableKind kind, const GrowthFacts& facts) {
    const DetailButtons buttons = detailButtons(kind, facts);
    const std::pair<std::string, ButtonLook> named[] = {
        {"sell", buttons.sell}, {"level", buttons.levelUp}, {"evolve", buttons.evolution}, {"change", buttons.change}};
    std::map<float, std::string, std::greater<>> rows;
    for (const auto& [name, look] : named) {
        if (look.shown) rows[look.y] += look.enabled ? name : "(" + name + ")";
    }
    std::string text;
    for (const auto& [y, name] : rows) text += (text.empty() ? "" : " ") + name;
    return text;
}

TEST(GrowthRules, ThePopupOffersWhatCanBeDone) {
    using enum GrowableKind;
    const struct {
        GrowableKind kind;
        bool worn, evolves, wearable, feed;
        const char* column;
    } cases[] = {
        {Card, false, true, true, false, "sell level evolve (change)"},
        {Card, true, true, true, false, "change evolve level"},
        {Card, false, false, true, false, "sell level (change)"},
        {Card, true, false, true, false, "change level"},
        {Card, false, false, true, true, "sell"},
        {Equip, false, true, true, false, "sell level evolve change"},
        {Equip, true, false, true, false, "change level"},
        {Equip, false, false, false, false, "sell level (change)"},
    };
    for (const auto& each : cases) {
        GrowthFacts facts;
        facts.levelLimit = 10;
        facts.isWorn = each.worn;
        facts.quality2 = each.evolves;
        facts.isWearable = each.wearable;
        facts.isFeed = each.feed;
        EXPECT_EQ(column(each.kind, facts), each.column);
    }
}

TEST(GrowthRules, StrengtheningTakesNoMoreCopiesThanItHasStepsLeft) {
    GrowthFacts facts;
    facts.strengthLimit = 8;
    for (const auto& [strength, room] : {std::pair(0, 5), {6, 2}, {9, 0}}) {
        facts.strength = strength;
        EXPECT_EQ(fodderRoom(facts, DetailMode::Strengthen), room);
        EXPECT_EQ(isAtLimit(facts, DetailMode::Strengthen), room == 0);
    }
}

}  // namespace
}  // namespace kx
