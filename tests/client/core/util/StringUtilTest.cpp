/*
 * Pins down the edge cases of the text helpers and of the random source. That source is one shared
 * instance, so the tests that depend on particular draws set its seed first.
 */
#include "core/util/StringUtil.h"

#include <gmock/gmock.h>

#include <climits>
#include <set>

#include "core/util/RandomManager.h"

namespace kx {
namespace {

using testing::ElementsAre;

TEST(StringUtil, ReplaceNeverSearchesWhatItInserted) {
    // The new text contains the searched one, so a search that went back over it would never end.
    EXPECT_EQ(StringUtil::replace("a cat, a cat", "cat", "cat cat"), "a cat cat, a cat cat");
    EXPECT_EQ(StringUtil::replace("abc", "", "x"), "abc");
}

TEST(StringUtil, SplitKeepsEmptyPieces) {
    EXPECT_THAT(StringUtil::split("a;;;;b;;", ";;"), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(StringUtil::split("", ";"), ElementsAre(""));
    EXPECT_THAT(StringUtil::split("abc", ""), ElementsAre("abc"));
}

TEST(StringUtil, StrToIntReadsALeadingNumber) {
    const std::pair<const char*, int> cases[] = {{"  42x", 42}, {"-7", -7}, {"+7", 7},
                                                 {"x7", 0},     {"", 0},    {"99999999999", INT_MAX}};
    for (const auto& [text, number] : cases) EXPECT_EQ(StringUtil::strToInt(text), number) << text;
}

TEST(RandomManager, ExcludesTheUpperBoundWhicheverWayRound) {
    std::set<int> seen;
    // The bounds come reversed, and the larger one stays excluded.
    for (int i = 0; i < 200; ++i) seen.insert(RandomManager::getInstance()->getRandomInt(3, 1));
    EXPECT_THAT(seen, ElementsAre(1, 2));
    EXPECT_EQ(RandomManager::getInstance()->getRandomInt(5, 5), 5);
}

TEST(RandomManager, ASeedGivesTheSameDrawsOnEveryMachine) {
    RandomManager* random = RandomManager::getInstance();
    random->setSeed(1);
    // The first raw draw is cut down by remainder, here to 484; the second is divided by 2^31,
    // which gives about 0.4545.
    EXPECT_EQ(random->getRandomInt(0, 1000), 89400484 % 1000);
    EXPECT_FLOAT_EQ(random->getRandomZeroOne(), 976015093.0f / 2147483648.0f);
}

TEST(RandomManager, ProbabilityOneAlwaysFiresAndZeroAlmostNever) {
    RandomManager::getInstance()->setSeed(1);
    int zeroFired = 0;
    for (int i = 0; i < 100'000; ++i) {
        ASSERT_TRUE(StringUtil::triggerProbability(1));
        zeroFired += StringUtil::triggerProbability(0);
    }
    // Zero still fires now and then, so the count must be small but not nothing.
    EXPECT_THAT(zeroFired, testing::AllOf(testing::Gt(0), testing::Lt(30)));
}

}  // namespace
}  // namespace kx
