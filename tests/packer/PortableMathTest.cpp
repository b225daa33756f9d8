/*
 * Compares the packer's own mathematical functions and sort with what the C library and the C
 * standard's rules lead one to expect. Ordinary arguments go through `arguments` and `ulpsApart`,
 * which allow each function a small stated distance from the library. Zeros, infinities, limits of
 * the range and results that are not a number are checked one by one, bit for bit where a single
 * result is right. The sort is checked for keeping equal elements in order.
 */
#include "packer/sound/vorbis/PortableMath.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

namespace {

/// How many doubles lie between a and b.
uint64_t ulpsApart(double a, double b) {
    // Maps the bits to integers that rise with the value. Negative doubles have bits that grow as
    // the value falls, so they are mirrored: -0.0 becomes 0 like 0.0, and the first double below
    // it becomes -1.
    const auto ordered = [](double x) {
        const auto bits = std::bit_cast<int64_t>(x);
        return bits < 0 ? std::numeric_limits<int64_t>::min() - bits : bits;
    };
    const int64_t x = ordered(a), y = ordered(b);
    // Subtracts as unsigned, because the distance between large values of opposite sign does not
    // fit a signed integer.
    return x > y ? static_cast<uint64_t>(x) - static_cast<uint64_t>(y)
                 : static_cast<uint64_t>(y) - static_cast<uint64_t>(x);
}

/// The same arguments on every run: a grid over the range, and points between its steps.
std::vector<double> arguments(double from, double to) {
    std::vector<double> values;
    // A fixed start makes the same sequence on every run, and unsigned arithmetic may wrap around
    // without harm.
    uint64_t state = 0x9e3779b97f4a7c15u;
    // Includes both ends of the range, and gives 20001 grid points with as many others.
    for (int i = 0; i <= 20000; ++i) {
        values.push_back(from + (to - from) * i / 20000);
        state = state * 6364136223846793005u + 1442695040888963407u;
        // Keeps the upper 53 bits, as many as a double holds exactly, and scales them to a
        // fraction from 0 up to but not including 1.
        values.push_back(from + (to - from) * static_cast<double>(state >> 11) * 0x1p-53);
    }
    return values;
}

struct Range {
    const char* name;
    std::function<double(double)> ours, library;
    double from, to;
    uint64_t ulps;  // the most ours may stray from the C library's, which is itself within a unit of the truth
};

TEST(PortableMath, StaysWithinAFewUnitsInTheLastPlaceOfTheCLibrary) {
    // The rows for `log` take `exp(x)` as the argument, which spreads the points evenly over the
    // magnitudes instead of crowding them at the large end. The rows near 0 and 1 look closely
    // where results are small, and 709.7 stays just below the point where `exp` overflows.
    const Range ranges[] = {
        {"exp", portable_exp, [](double x) { return std::exp(x); }, -745, 709.7, 1},
        {"exp near 0", portable_exp, [](double x) { return std::exp(x); }, -1, 1, 1},
        {"log", [](double x) { return portable_log(std::exp(x)); }, [](double x) { return std::log(std::exp(x)); },
         -700, 700, 1},
        {"log near 1", portable_log, [](double x) { return std::log(x); }, 0.5, 2, 1},
        {"pow of a bark", [](double z) { return portable_pow(1.46, z); }, [](double z) { return std::pow(1.46, z); },
         -30, 30, 2},
        {"pow, a root", [](double x) { return portable_pow(x, 0.25); }, [](double x) { return std::pow(x, 0.25); }, 0,
         1e6, 2},
        {"pow, a cube", [](double x) { return portable_pow(x, 3); }, [](double x) { return std::pow(x, 3); }, -100, 100,
         2},
        {"sin", portable_sin, [](double x) { return std::sin(x); }, -7, 7, 1},
        {"sin far out", portable_sin, [](double x) { return std::sin(x); }, -1e5, 1e5, 2},
        {"cos", portable_cos, [](double x) { return std::cos(x); }, -7, 7, 1},
        {"cos far out", portable_cos, [](double x) { return std::cos(x); }, -1e5, 1e5, 2},
        {"atan", portable_atan, [](double x) { return std::atan(x); }, -3, 3, 2},
        {"atan far out", portable_atan, [](double x) { return std::atan(x); }, -1e6, 1e6, 2},
        {"acos", portable_acos, [](double x) { return std::acos(x); }, -1, 1, 3},
    };
    for (const Range& range : ranges) {
        uint64_t worst = 0;
        double where = 0;
        for (const double x : arguments(range.from, range.to)) {
            const uint64_t apart = ulpsApart(range.ours(x), range.library(x));
            // Remembers the argument too, so each range reports one failure with its worst point
            // instead of thousands.
            if (apart > worst) worst = apart, where = x;
        }
        EXPECT_LE(worst, range.ulps) << range.name << " at " << where;
    }
}

TEST(PortableMath, EdgesAndExactValues) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    // Compares bits because `==` holds 0.0 and -0.0 equal, and the sine of -0.0 must keep its
    // sign.
    const auto same = [](double a, double b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); };
    // `exp` is tried on both sides of its limits: 710 overflows to infinity, -746 falls to 0, and
    // -745 still gives a number above 0. A power of 0 gives 1 even for a base that is not a
    // number.
    const std::pair<double, double> cases[] = {
        {portable_exp(0), 1},
        {portable_exp(-inf), 0},
        {portable_exp(inf), inf},
        {portable_exp(710), inf},
        {portable_exp(-746), 0},
        {portable_exp(-745), std::exp(-745)},  // the smallest subnormal
        {portable_log(1), 0},
        {portable_log(0), -inf},
        {portable_log(inf), inf},
        {portable_log(std::numeric_limits<double>::denorm_min()), std::log(std::numeric_limits<double>::denorm_min())},
        {portable_pow(-2, 3), -8},
        {portable_pow(-2, 2), 4},
        {portable_pow(0, 3), 0},
        {portable_pow(0, -1), inf},
        {portable_pow(nan, 0), 1},
        {portable_pow(0.5, inf), 0},
        {portable_pow(2, -inf), 0},
        {portable_sin(-0.0), -0.0},
        {portable_cos(0), 1},
        {portable_atan(inf), std::atan(inf)},
        {portable_atan(-inf), -std::atan(inf)},
        {portable_acos(1), 0},
        {portable_acos(-1), std::acos(-1)},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_TRUE(same(cases[i].first, cases[i].second)) << "case " << i << ": " << cases[i].first;
    }
    // These have no number as a result. They are checked apart from the table, since such a value
    // has many bit patterns and the sign may differ.
    for (const double value :
         {portable_exp(nan), portable_log(-1), portable_log(nan), portable_pow(-2, 0.5), portable_pow(2, nan),
          portable_sin(inf), portable_cos(-inf), portable_atan(nan), portable_acos(1.5), portable_acos(nan)}) {
        EXPECT_TRUE(std::isnan(value));
    }
}

TEST(PortableMath, TheSortKeepsTheOrderOfEqualElements) {
    struct Pair {
        int key, order;
    };
    std::vector<Pair> pairs;
    // Gives five keys, 60 elements each, in the sequence 0, 4, 3, 2, 1, while `order` records
    // where each element started.
    for (int i = 0; i < 300; ++i) pairs.push_back({(i * 7919) % 5, i});
    portable_sort(pairs.data(), pairs.size(), sizeof(Pair), [](const void* a, const void* b) {
        return static_cast<const Pair*>(a)->key - static_cast<const Pair*>(b)->key;
    });
    for (size_t i = 1; i < pairs.size(); ++i) {
        const Pair& before = pairs[i - 1];
        const Pair& after = pairs[i];
        // Both comparisons are strict, so an element that was copied over another fails here as
        // well.
        ASSERT_TRUE(before.key < after.key || (before.key == after.key && before.order < after.order)) << i;
    }
    // An empty array may come with a null pointer, and the call must return without touching it.
    portable_sort(nullptr, 0, sizeof(Pair), [](const void*, const void*) { return 0; });
}

}  // namespace
