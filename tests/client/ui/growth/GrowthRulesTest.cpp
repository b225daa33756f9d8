/*
 * Checks the rules for developing a card or a piece of equipment: which buttons its popup shows,
 * how many copies it can still take, and which owned items are picked as fodder automatically. The
 * first two tests fill GrowthFacts by hand. The fodder test logs a player in with a JSON bag and
 * derives the facts from it, so it also covers the path from the player's data to the choice.
 */
#include "ui/growth/develop/GrowthRules.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/client/core/PlayerFixture.h"

namespace kx {
namespace {

/// The popup's column from the top; a disabled button stands in brackets.
std::string column(GrowableKind kind, const GrowthFacts& facts) {
    const DetailButtons buttons = detailButtons(kind, facts);
    const std::pair<std::string, ButtonLook> named[] = {
        {"sell", buttons.sell}, {"level", buttons.levelUp}, {"evolve", buttons.evolution}, {"change", buttons.change}};
    // Sorted from the greatest height down. Two buttons at the same height would run together into
    // one word, so an overlap fails the comparison too.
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
    // Being worn removes the sell button and moves change to the top. A card that is not worn
    // shows change disabled even when wearable, while equipment disables it only when it cannot be
    // worn. Feed can only be sold.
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
    // From 0 there are 8 steps left, but one go takes at most 5; from 6 the 2 remaining steps
    // decide. A strength of 9, beyond the limit, gives 0 and not -1.
    for (const auto& [strength, room] : {std::pair(0, 5), {6, 2}, {9, 0}}) {
        facts.strength = strength;
        EXPECT_EQ(fodderRoom(facts, DetailMode::Strengthen), room);
        EXPECT_EQ(isAtLimit(facts, DetailMode::Strengthen), room == 0);
    }
}

class AutoFodder : public PlayerFixture {};

// Number 1 is fed; it reaches its limit with 100 experience.
TEST_F(AutoFodder, SpendsTheCheapestAndOnlyWhatTheLimitNeeds) {
    using enum GrowableKind;
    // In the first case 60 and 80 together pass 100, so the Cfeed5 stays. In the second, 30 is too
    // little and 150 is enough alone, so the smaller one is given back. In the third, everything
    // falls short and all are taken, the feed cards before the ordinary one although that has the
    // least experience. The order matters in the comparison.
    const struct {
        GrowableKind kind;
        const char* owned;
        Fodder chosen;
    } cases[] = {
        {Card,
         R"("2": {"id": "Cfeed5", "e": 500}, "3": {"id": "Cfeed3", "e": 60}, "4": {"id": "Cfeed3", "e": 80})",
         {3, 4}},
        {Card, R"("2": {"id": "Cfeed3", "e": 30}, "3": {"id": "Cfeed3", "e": 150})", {3}},
        {Card,
         R"("2": {"id": "Cslash1", "e": 10}, "3": {"id": "Cfeed5", "e": 20}, "4": {"id": "Cfeed3", "e": 20})",
         {4, 3, 2}},
        {Equip, R"("2": {"id": "Efeed5", "e": 100}, "3": {"id": "Efeed2", "e": 100})", {3}},
    };
    for (const auto& [kind, owned, chosen] : cases) {
        SCOPED_TRACE(owned);
        const char* fed = kind == Card ? R"("1": {"id": "Cslash1"})" : R"("1": {"id": "Esword1"})";
        // Cards are sent under "ss" and equipment under "eqs", with the fed item and its possible
        // fodder in the same object. The doubled braces are literal ones for fmt.
        logIn(fmt::format(R"({{"su": [], "ea": [], "{}": {{{}, {}}}}})", kind == Card ? "ss" : "eqs", fed, owned));
        const auto facts = ownedFacts(kind, 1);
        ASSERT_TRUE(facts);
        EXPECT_EQ(autoFodder(kind, 1, *facts, DetailMode::LevelUp), chosen);
    }
}

}  // namespace
}  // namespace kx
