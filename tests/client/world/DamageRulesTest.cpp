/*
 * Checks the plain arithmetic of combat: hit chance, damage, rage, stars, loot shares and the pull
 * of a whirlpool. No battle or table is set up; the numbers go straight in. The cases sit on band
 * edges and on zero or negative input, where a changed comparison or a division would show first.
 */
#include "world/combat/DamageRules.h"

#include <gmock/gmock.h>

#include "world/battle/LootPool.h"
#include "world/combat/Attraction.h"

namespace kx {
namespace {

using namespace DamageRules;
using testing::ElementsAre;

TEST(DamageRules, DodgesRunFromNoneToThirtyPercent) {
    const struct {
        int shooting, dodge;
        float dodged;
    } cases[] = {{0, 0, 0}, {50, 50, 0.088f}, {10000, 1, 0}, {0, 13, 0.3f}, {0, 500, 0.3f}, {-5, 20, 0.3f}};
    for (const auto& [shooting, dodge, dodged] : cases) {
        // The hit chance may exceed 1 when shooting far outweighs dodge, so the difference is cut
        // off at zero.
        EXPECT_NEAR(std::max(0.0f, 1 - hitChance(shooting, dodge)), dodged, 0.001) << shooting << " against " << dodge;
    }
}

TEST(DamageRules, ArmourCountsOnlyBeyondThePiercing) {
    const struct {
        int attack, defense, sunder;
        // Piercing 60 against armour 50 leaves 100, not more. Armour 150 less piercing 50 halves
        // an attack of 100. The result never drops below 1.
        float base;
    } cases[] = {{100, 50, 60, 100}, {100, 150, 50, 50}, {0, 50, 0, 1},
                 {0, 0, 0, 1},       {1, 1000, 0, 1},    {100000, 0, 0, 100000}};
    for (const auto& [attack, defense, sunder, base] : cases)
        EXPECT_FLOAT_EQ(baseDamage(attack, defense, sunder), base);
}

TEST(DamageRules, CriticalsAndReductionHaveHalfTheirEffectAtFiveHundred) {
    EXPECT_FLOAT_EQ(criticalChance(0), 0.1f);
    EXPECT_FLOAT_EQ(criticalChance(500), 0.2f);
    // The last argument is a roll from 0 to 1 that shifts damage from -5% to +5%. At 0.5 it is
    // neutral, so the loss of 20 is due to the reduction alone.
    EXPECT_FLOAT_EQ(reducedDamage(100, 500, 0.5f), 80);
    EXPECT_FLOAT_EQ(reducedDamage(100, 0, 0), 95);
    EXPECT_FLOAT_EQ(reducedDamage(100, 0, 1), 105);
}

TEST(DamageRules, AFrameDealsItsShareOfTheCardsPower) {
    EXPECT_EQ(frameDamage(100, 100), 100);
    EXPECT_EQ(frameDamage(99.9f, 50), 49);
    // (100 * 200% + 30) * 50% = 115. The extra 7 in the next case is added after the share, and a
    // negative extra is ignored.
    EXPECT_EQ(frameDamage(100, 50, {.effectPercent = 200, .effectValue = 30}), 115);
    EXPECT_EQ(frameDamage(100, 50, {}, 7), 57);
    EXPECT_EQ(frameDamage(100, 50, {}, -1), 50);
    EXPECT_EQ(frameDamage(100, 0), 1);
}

TEST(DamageRules, RageAndStarsGoByBands) {
    const int gains[] = {3, 4, 5};
    for (const auto& [hits, rage] : {std::pair{0, 3}, {100, 3}, {101, 4}, {200, 4}, {201, 5}, {999, 5}})
        EXPECT_EQ(rageForHit(hits, gains), rage) << hits;
    EXPECT_EQ(rageForHit(5, {}), 0);
    for (const auto& [hp, stars] : {std::pair{1, 1}, {609, 1}, {610, 2}, {859, 2}, {860, 3}})
        EXPECT_EQ(starsForHp(hp, 1000), stars) << hp;
    EXPECT_EQ(percentOf(5, 0), 0);
}

TEST(LootPool, IsSharedOutAndNeverOverdrawn) {
    for (const auto& [holders, share] : {std::pair{4, 2}, {20, 1}}) {
        LootPool pool{.items = 3, .gold = 10, .holders = holders};
        pool.shareGoldAmongHolders();
        pool.stockPotions(9000, 1000);
        // 10 gold among 4 holders is 2 each. Among 20 it would round down to 0, so the share is
        // raised to 1.
        EXPECT_EQ(pool.goldPerDrop, share);
        EXPECT_EQ(pool.potions, 2);

        EXPECT_THAT(pool.takeForElite(), ElementsAre(Loot{DropKind::Item, 1}));
        std::map<DropKind, int> given;
        // The extra round is the boss, who takes what the monsters left.
        for (int monster = 0; monster <= holders; ++monster) {
            for (const Loot& loot : monster < holders ? pool.takeForMonster() : pool.takeForBoss())
                given[loot.kind] += loot.count;
        }
        // With 4 holders, the monsters take 8 and the boss the remaining 2.
        EXPECT_EQ(given[DropKind::Gold], 10);
        EXPECT_EQ(given[DropKind::RareItem], 1);
        EXPECT_EQ(given[DropKind::Item], 1);
        EXPECT_LE(given[DropKind::HpPotion] + given[DropKind::MpPotion], 2);
    }
    // An elite never takes the last item.
    EXPECT_TRUE(LootPool{.items = 1}.takeForElite().empty());
}

TEST(Attraction, DrawsInWhatIsInRangeAndHoldsItAtTheCentre) {
    Attraction whirlpool({500, 100}, 300);
    EXPECT_EQ(whirlpool.drag({801, 100}), Vec2(801, 100));
    // The range includes its edge: at distance 300 the target moves 24 inwards, at 301 it stays
    // put.
    EXPECT_EQ(whirlpool.drag({800, 100}), Vec2(776, 100));
    EXPECT_EQ(whirlpool.drag({500, 100}), Vec2(501, 100));
}

}  // namespace
}  // namespace kx
