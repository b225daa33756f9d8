// What a mission still has to give away, and who gets to carry it.
#pragma once

#include <vector>

namespace kx {

enum class DropKind { HpPotion = 0, MpPotion = 1, Gold = 2, Item = 3, RareItem = 4 };

struct Loot {
    DropKind kind = DropKind::Gold;
    int count = 0;

    bool operator==(const Loot&) const = default;
};

/// Monsters and traps take their loot when they are placed, and drop it when they die.
struct LootPool {
    int items = 1;
    int gold = 10;
    int goldPerDrop = -1;
    /// The placements that may carry gold; the more there are, the longer the odds for each.
    int holders = 0;
    int potions = 0;

    void shareGoldAmongHolders();
    /// One potion for every four times the player's health that the monsters have between them.
    void stockPotions(int totalMonsterBlood, int playerBlood);

    /// Everything but the potions.
    std::vector<Loot> takeForBoss();
    /// An item, as long as that leaves one for the boss.
    std::vector<Loot> takeForElite();
    std::vector<Loot> takeForMonster();
    /// Always a potion, which does not come out of the stock.
    std::vector<Loot> takeForTrap();

private:
    bool winsDraw(int prizesLeft) const;
    void drawForGold(std::vector<Loot>& loot);
};

}  // namespace kx
