/*
 * Checks decimalFromChars, which takes a character range and reports where it stopped and an
 * error, in the manner of std::from_chars. The read helper serves texts that must be consumed
 * whole; the other tests look at the stopping point and the value themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

#include "engine/base/Decimal.h"

namespace kx {
namespace {

template <typename Number>
Number read(std::string_view text) {
    // No expected result is -1, so a value left unwritten shows up.
    Number value = -1;
    const auto [end, error] = decimalFromChars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(error, std::errc{}) << text;
    EXPECT_EQ(end, text.data() + text.size()) << text;
    return value;
}

TEST(Decimal, RoundsToTheNearestValueAndHalfwayToEven) {
    EXPECT_EQ(read<float>("4.99"), 4.99f);
    EXPECT_EQ(read<double>("0.1"), 0.1);
    EXPECT_EQ(read<float>("-0.75"), -0.75f);
    EXPECT_EQ(read<float>("1e-3"), 1e-3f);
    // Halfway between 1 and the float above it goes down to the even one; a hair above it goes up.
    EXPECT_EQ(read<float>("1.000000059604644775390625"), 1.0f);
    // Reading this as a double and then narrowing it would drop the last digit, land on the
    // halfway point and give 1.
    EXPECT_EQ(read<float>("1.000000059604644775390625001"), std::nextafter(1.0f, 2.0f));
    // This is 2^53 + 1, midway between two doubles, and goes to the even one, 2^53.
    EXPECT_EQ(read<double>("9007199254740993"), 9007199254740992.0);
    // Just below the smallest normal double, so the result is subnormal.
    EXPECT_EQ(read<double>("2.2250738585072011e-308"), 2.2250738585072011e-308);
}

TEST(Decimal, ReadsNothingButANumberAndTellsWhereItStopped) {
    for (const std::string_view text : {"", "abc", "+1", " 1", ".", "-"}) {
        float value = 7;
        const auto [end, error] = decimalFromChars(text.data(), text.data() + text.size(), value);
        EXPECT_EQ(error, std::errc::invalid_argument) << '"' << text << '"';
        EXPECT_EQ(end, text.data()) << '"' << text << '"';
        // A refused text leaves the caller's value as it was.
        EXPECT_EQ(value, 7) << '"' << text << '"';
    }
    const std::string_view numbers = "1.5 2";
    float value = 0;
    EXPECT_EQ(decimalFromChars(numbers.data(), numbers.data() + numbers.size(), value).ptr, numbers.data() + 3);
    EXPECT_EQ(value, 1.5f);
}

TEST(Decimal, ANumberBeyondTheRangeIsNotFinite) {
    const std::string_view text = "1e400";
    // Starting from a finite value, the test passes only if an infinity or NaN is really written.
    float value = 0;
    decimalFromChars(text.data(), text.data() + text.size(), value);
    EXPECT_FALSE(std::isfinite(value));
}

}  // namespace
}  // namespace kx
