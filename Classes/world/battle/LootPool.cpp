/*
 * Hands out a mission's items, gold and potions so that the stock shrinks with what is taken. The
 * gold share and the potion stock have to be set before monsters draw from them: goldPerDrop
 * starts at -1, which yields no gold.
 */
#include "world/battle/LootPool.h"

#include <algorithm>
#include <utility>

#include "core/util/RandomManager.h"

namespace kx {
namespace {

constexpr int kPerMille = 1000;
constexpr int kHealthBarsPerPotion = 4;

Loot anyPotion() {
    return {RandomManager::getInstance()->getRandomInt(0, 2) == 0 ? DropKind::HpPotion : DropKind::MpPotion, 1};
}

}  // namespace

void LootPool::shareGoldAmongHolders() {
    if (holders > 0) goldPerDrop = std::max(1, gold / holders);
}

void LootPool::stockPotions(int totalMonsterBlood, int playerBlood) {
    // Whole divisions: 10000 monster health against 1000 of the player's gives 10 / 4 = 2 potions.
    potions = playerBlood > 0 ? totalMonsterBlood / playerBlood / kHealthBarsPerPotion : 0;
}

std::vector<Loot> LootPool::takeForBoss() {
    std::vector<Loot> loot;
    // The first item becomes the rare one; with three items the boss gives one rare and two plain.
    for (; items > 0; --items) loot.push_back({loot.empty() ? DropKind::RareItem : DropKind::Item, 1});
    if (gold > 0) loot.push_back({DropKind::Gold, std::exchange(gold, 0)});
    return loot;
}

std::vector<Loot> LootPool::takeForElite() {
    if (items < 2) return {};
    --items;
    return {{DropKind::Item, 1}};
}

std::vector<Loot> LootPool::takeForMonster() {
    std::vector<Loot> loot;
    drawForGold(loot);
    if (winsDraw(potions)) {
        loot.push_back(anyPotion());
        --potions;
    }
    return loot;
}

std::vector<Loot> LootPool::takeForTrap() {
    std::vector<Loot> loot;
    drawForGold(loot);
    loot.push_back(anyPotion());
    return loot;
}

bool LootPool::winsDraw(int prizesLeft) const {
    if (prizesLeft <= 0) return false;
    // With 20 holders and 5 prizes the chance is 1000 / (20 / 5 + 1) = 200 in 1000. The added 1
    // keeps the divisor above zero when prizes outnumber holders.
    return RandomManager::getInstance()->getRandomInt(0, kPerMille) < kPerMille / (holders / prizesLeft + 1);
}

void LootPool::drawForGold(std::vector<Loot>& loot) {
    if (goldPerDrop <= 0 || !winsDraw(gold)) return;
    loot.push_back({DropKind::Gold, goldPerDrop});
    gold -= goldPerDrop;
}

}  // namespace kx
