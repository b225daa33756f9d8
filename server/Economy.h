// Charging and granting: currencies, experience, items, cards, pieces, fates and fashions, all named by code.
#pragma once

#include <string>
#include <vector>

#include "server/Role.h"

namespace server {

constexpr auto kGold = "M190001";
constexpr auto kDiamonds = "M190002";
constexpr auto kExploit = "M190003";
constexpr auto kPrestige = "M190004";
constexpr auto kExperience = "M190005";
constexpr auto kStamina = "M190006";

/// A code and a count. Codes begin with C for a card, E for a piece of equipment, F for a fate, and are "S_<id>"
/// for a fashion; any other is a currency or an item. A card or piece whose code ends in 0 is the role's own variant.
struct Amount {
    std::string code;
    int count = 1;
};
using Amounts = std::vector<Amount>;

/// Reads a table's flat list [code, count, ...].
Amounts pairList(const Json::Value& list);
/// What a table row pays: its columns coin, money, exploit, expirence, pveRest and pvpPoints, and the pair list
/// `items`.
Amounts rewardsOf(const Json::Value& row, const char* items = "reward");

/// How much of a currency or an item the role holds.
int holding(const Role& role, const std::string& code);
/// Takes currencies or items, or refuses the request with the code for what is short.
void charge(Role& role, const std::string& code, int count);
void charge(Role& role, const Amounts& costs);

void grant(Role& role, const std::string& code, int count = 1);
/// Returns what was gained, as the object that "addItem" and "addItemData" hold.
Json::Value grant(Role& role, const Amounts& amounts);
/// Grants, and lists the gains in the sync's "addItem" for the client's pop-up.
void reward(Role& role, const Amounts& amounts);

/// The two kinds of thing that are owned one by one, each an object {id, e, s} under a number of its own.
enum class Owned { Card, Equip };

/// Adds one at level 1 and returns its number.
int addOwned(Role& role, Owned kind, const std::string& code);
/// Refuses with Code::NotFound.
Json::Value& owned(Role& role, Owned kind, int number);
bool isWorn(const Role& role, Owned kind, int number);
/// Takes one away and returns it. Refuses one that is worn with Code::NotAllowed.
Json::Value removeOwned(Role& role, Owned kind, int number);
/// The level that a card's or piece's experience reaches, within its limit.
int levelOf(Tables& tables, Owned kind, const Json::Value& thing);
/// The experience at which a card or piece begins `level`. Level 1 need not begin at 0.
int experienceAt(Tables& tables, Owned kind, const std::string& code, int level);

/// The code with its last digit, when that is 0, replaced by the role's profession.
std::string ownVariant(const Role& role, std::string code);

}  // namespace server
