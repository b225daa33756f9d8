// What cards and pieces of equipment are ranked by, and the orders in which both are listed.
#pragma once

#include <algorithm>
#include <string_view>
#include <tuple>
#include <vector>

namespace kx {

/// The "quality2" of a card or piece that has a next form.
constexpr int kEvolvable = 1;

struct Grade {
    /// Only good for levelling others up.
    bool isFeed = false;
    int color = 0;
    int quality = 0;
    int quality2 = 0;
    int exp = 0;
    int strengthLevel = 0;
    std::string_view id;

    /// The part that the description fixes.
    auto rarity() const { return std::tuple(color, quality, quality2); }
};

// In these comparisons a member taken from the other side sorts in descending order.

inline bool bestFirst(const Grade& a, const Grade& b) {
    return std::tuple(b.rarity(), b.exp, a.id) < std::tuple(a.rarity(), a.exp, b.id);
}

inline bool strongestFirst(const Grade& a, const Grade& b) {
    return std::tuple(b.rarity(), b.strengthLevel, a.id) < std::tuple(a.rarity(), a.strengthLevel, b.id);
}

/// The order of the lists that fodder is chosen from: the richest feed, then whatever is missed least.
inline bool feedFirst(const Grade& a, const Grade& b) {
    if (a.isFeed != b.isFeed) return a.isFeed;
    if (a.color != b.color) return a.isFeed ? a.color > b.color : a.color < b.color;
    return std::tie(a.quality, b.quality2, a.exp, a.id) < std::tie(b.quality, a.quality2, b.exp, b.id);
}

/// The order in which automatic feeding spends: feed before all else, and of either the least precious first.
inline bool cheapestFirst(const Grade& a, const Grade& b) {
    return std::tuple(!a.isFeed, a.color, a.quality, b.quality2, a.exp, a.id) <
           std::tuple(!b.isFeed, b.color, b.quality, a.quality2, b.exp, b.id);
}

/// The records of a map that pass `accepts(record)`, in the map's order.
template <class Map, class Filter>
auto selectRecords(const Map& records, Filter accepts) {
    std::vector<std::remove_cvref_t<decltype(records.begin()->second)>> selected;
    for (const auto& [key, record] : records) {
        if (accepts(*record)) selected.push_back(record);
    }
    return selected;
}

/// The same, sorted. Equals keep the map's order, so a list does not shuffle between two redraws.
template <class Map, class Filter, class Order>
auto selectRecords(const Map& records, Filter accepts, Order comesFirst) {
    auto selected = selectRecords(records, accepts);
    std::stable_sort(selected.begin(), selected.end(), comesFirst);
    return selected;
}

}  // namespace kx
