/*
 * Works out what the growth panels offer and charge, from facts and the player's own cards and
 * pieces, without changing either. Automatic choosing takes the spares, cuts them to the free
 * places and, for a level-up, tries selections by turning each into a gain and asking for the
 * facts that would follow. The popup's buttons start from one default column, which is then
 * adjusted for what is worn, what can evolve and what is mere feed.
 */
#include "ui/growth/develop/GrowthRules.h"

#include <algorithm>

#include "core/player/BackpackManager.h"
#include "core/player/CardManager.h"
#include "data/SysConfig.h"

namespace kx {
namespace {

/// The rows of the popup's column, from the bottom.
constexpr float kRow[] = {30, 100, 170, 240};

/// 0 for fodder that is no longer owned.
int expOf(GrowableKind kind, int number) {
    if (kind == GrowableKind::Card) {
        const CardStruct* card = CardManager::getInstance().getCard(number);
        return card ? card->exp : 0;
    }
    const EquipStruct* piece = BackpackManager::getInstance().getEquip(number);
    return piece ? piece->exp : 0;
}

}  // namespace

bool isAtLimit(const GrowthFacts& facts, DetailMode mode) {
    if (mode == DetailMode::Strengthen) return facts.strength >= facts.strengthLimit;
    return mode == DetailMode::LevelUp && facts.isAtLevelLimit();
}

int fodderRoom(const GrowthFacts& facts, DetailMode mode) {
    // Only strengthening can leave fewer than five places, as each fodder adds one step: at
    // strength 8 of 10 there is room for 2. The clamp gives 0 when the strength is already past
    // its limit.
    if (mode != DetailMode::Strengthen) return kFodderPlaces;
    return std::clamp(facts.strengthLimit - facts.strength, 0, kFodderPlaces);
}

Fodder autoFodder(GrowableKind kind, int number, const GrowthFacts& facts, DetailMode mode) {
    const bool levelling = mode == DetailMode::LevelUp;
    Fodder fodder;
    if (kind == GrowableKind::Card) {
        const CardManager& cards = CardManager::getInstance();
        for (const auto& card :
             levelling ? cards.getBadNowearCard(facts.type, number) : cards.getSameNameCard(cards.getCard(number)))
            fodder.push_back(card->cardIndex);
    } else {
        const BackpackManager& bag = BackpackManager::getInstance();
        for (const auto& piece : levelling ? bag.getBadEquip(number) : bag.getSameNameEquip(bag.getEquip(number)))
            fodder.push_back(piece->instanceId);
    }
    fodder.resize(std::min<size_t>(fodder.size(), fodderRoom(facts, mode)));
    if (!levelling) return fodder;
    // What would feed it past its limit would be eaten for nothing. The cheapest come first: they are taken until the
    // limit is reached, and then any that it does not need go back, the dearer first.
    const auto reachLimit = [&](const Fodder& some) {
        // A trial run with the gain added. Facts that cannot be had count as not reaching the
        // limit, so nothing is trimmed on their account.
        const auto fed = ownedFacts(kind, number, gainFrom(kind, some, mode));
        return fed && fed->isAtLevelLimit();
    };
    // Finds the shortest run from the front that is enough. If 100 experience is missing and the
    // spares give 10, 20, 80 and 90, the sums are 10, 30 and 110, so three are kept.
    for (size_t taken = 1; taken < fodder.size(); ++taken) {
        if (reachLimit(Fodder(fodder.begin(), fodder.begin() + static_cast<std::ptrdiff_t>(taken)))) {
            fodder.resize(taken);
            break;
        }
    }
    if (fodder.empty() || !reachLimit(fodder)) return fodder;
    // The last one is never tried, since the run without it fell short. From 10, 20 and 80,
    // dropping 20 leaves 90, too little for 100, so it stays; dropping 10 leaves exactly 100, so
    // 20 and 80 remain.
    for (size_t kept = fodder.size() - 1; kept-- > 0;) {
        Fodder without = fodder;
        without.erase(without.begin() + static_cast<std::ptrdiff_t>(kept));
        if (reachLimit(without)) fodder = std::move(without);
    }
    return fodder;
}

Gain gainFrom(GrowableKind kind, const Fodder& fodder, DetailMode mode) {
    Gain gain;
    for (const int number : fodder) {
        if (mode == DetailMode::LevelUp) gain.exp += expOf(kind, number);
        if (mode == DetailMode::Strengthen) ++gain.strength;
    }
    return gain;
}

int fodderCost(GrowableKind kind, const GrowthFacts& facts, const Fodder& fodder, DetailMode mode) {
    int cost = 0;
    for (const int number : fodder) {
        // Fractions are dropped for each fodder, not for the sum: at 50 percent, two that hold 55
        // experience cost 27 each, 54 together and not 55.
        if (mode == DetailMode::LevelUp) cost += expOf(kind, number) * SysConfig::cardCoinPercent / 100;
        if (mode == DetailMode::Strengthen) cost += facts.strengthCoin;
    }
    return cost;
}

std::string_view evolutionObstacle(const GrowthFacts& facts) {
    if (!BackpackManager::getInstance().holdsAll(facts.evolutionNeed)) return "cardDesc.cardDesc_8";
    return facts.isAtLevelLimit() ? "" : "cardDesc.cardDesc_7";
}

DetailButtons detailButtons(GrowableKind kind, const GrowthFacts& facts) {
    using enum KAButtonType;
    DetailButtons buttons{.sell = {"chushou_bwb001.png", Gold, kRow[3]},
                          .levelUp = {"shengji_mwb001.png", Gold, kRow[2]},
                          .evolution = {"jinjie_mwb001.png", Gold, kRow[1]},
                          .change = {"genghuan_mwb001.png", Plain, kRow[0]}};
    // Bound by reference, so every change below lands in `buttons`.
    auto& [sell, levelUp, evolution, change] = buttons;
    const auto dress = [](ButtonLook& button, KAButtonType skin, const char* title) {
        button.skin = skin;
        button.title = title;
    };

    sell.shown = !facts.isWorn;
    levelUp.enabled = !facts.isAtLevelLimit();
    // Closes the gap that the evolution button would leave. It must come before the swap below,
    // which trades the final rows: worn and without a next form, levelling ends at 30 and changing
    // at 100.
    if (!facts.hasNextForm()) {
        evolution.shown = false;
        levelUp.y = kRow[1];
        sell.y = kRow[2];
    }
    // The likeliest wish goes to the bottom, under the thumb: to level what is worn, and to wear what is not.
    if (facts.isWorn) std::swap(change.y, levelUp.y);
    if (facts.isWorn || kind == GrowableKind::Equip) dress(evolution, Plain, "jinjiew_swb001.png");

    if (kind == GrowableKind::Card) {
        // A card is changed by choosing another for its slot, so one that is not worn has nothing
        // to replace.
        change.enabled = facts.isWorn;
    } else if (facts.isWorn) {
        change.title = "xiexia_mwb001.png";
    } else {
        dress(sell, Plain, "chushou_swb001.png");
        dress(levelUp, Plain, "shengji_swb001.png");
        dress(change, Gold, "zhuangbeiy_wb001.png");
        change.enabled = facts.isWearable;
    }

    // Comes last to overrule all the rows and looks set above; selling alone is left, at the
    // bottom.
    if (facts.isFeed) {
        sell.y = kRow[0];
        levelUp.shown = evolution.shown = change.shown = false;
    }
    return buttons;
}

}  // namespace kx
