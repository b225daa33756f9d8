// The game's modules, and the one table of what each of them opens.
#pragma once

namespace kx {

/// The ids that the icon table, the role's open list, quests and the guide share.
namespace Module {
enum : int {
    Spirit = 0,
    Cards = 1,
    Backpack = 2,
    Horcrux = 3,
    Composition = 4,
    Physique = 5,
    Tasks = 6,
    Arena = 8,
    Attributes = 9,
    FindFate = 10,
    Trials = 11,
    Seals = 12,
    Friends = 13,
    GoldExchange = 14,
    DailyTasks = 15,
    GrowthGroup = 16,
    Survival = 17,
    Settings = 20,
    Recharge = 30,
    Rewards = 33,
    Shop = 34,
    CardDraw = 35,
    Vitality = 36,
    Ladder = 37,
    Fashions = 38,
    CompetitionGroup = 39,
    ChallengeGroup = 40,
    SignIn = 41,
    Activities = 42,
    Rankings = 43,
    FirstCharge = 99,
};
}  // namespace Module

/// What the HUD opens that has no module id.
enum class HudWindow { BagEquipment, BagStones, Chat, LoginRewards, Mail, Notices, Vip, VipGifts, ArenaRewards };

/// Opens the module's screen on the window host, and nothing more; an unknown id opens nothing.
/// `MainLayer::ClickUI` is what a player's choice of a module does.
void openModule(int module);
void openWindow(HudWindow window);

}  // namespace kx
