// One participant of a battle, with its stats in `prop`: the player's own role, or somebody the server describes.
#pragma once

#include <optional>

#include "data/CardTables.h"
#include "data/RoleState.h"
#include "world/combat/RoleProperty.h"
#include "world/entity/Camp.h"

namespace kx {

class RoleProfile;

class FighterInfo : public PropInterface {
public:
    static constexpr int kRageSlot = 4;
    static constexpr const char* kPotionId = "M120604";
    static constexpr const char* kReviveItemId = "M120605";

    static FighterInfo* create() { return make<FighterInfo>(); }
    static FighterInfo* createWithRole(const RoleProfile& role);
    static FighterInfo* createWithJson(const Json::Value& fighter);
    /// The player's role as the tutorial lends it: with a full set of cards.
    static FighterInfo* getNewGuildFighter();
    /// Counts the potions and revive items in the player's bag.
    bool init() override;

    /// Makes the battle copies of `cards`, and takes the transformation from the rage card.
    void loadCardDescribe();
    /// Null for an empty slot, and for a number that is no slot.
    const CardDescribe* battleCard(int slot) const;

    int getFightValue() const;
    /// Calculates `roleProperty` again, after a change to its sources.
    void updateProp();
    /// Takes up to three potions from the bag.
    void restReplyHpNumber();

    /// Only of a fighter made from a role profile.
    Ref<RoleProperty> roleProperty;
    /// The role's id on the server.
    int rid = 0;
    std::string name;
    int level = 0;
    int profession = 0;
    int suit = 0;
    /// `Players` start on the left, `Monsters` on the right.
    Camp camp = Camp::Players;
    /// The role it turns into in a rage, and the animation which that one plays.
    int morphRoleId = -1;
    int rageState = RoleState::Skill1;
    /// By slot; null for an empty one.
    CardList cards;

    int potions = 0;
    int potionsUsed = 0;
    /// The fraction of health and mana that a potion restores.
    float potionHeal = 0;
    int reviveItems = 0;

    /// Made for a mission that the server has let the role enter.
    bool isPveEntry = false;
    /// A friend who fights along. Helpers are not revived.
    bool isHelper = false;

private:
    std::vector<std::optional<CardDescribe>> battleCards_;
};

}  // namespace kx
