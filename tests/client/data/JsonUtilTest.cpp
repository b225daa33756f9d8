/*
 * Checks the lenient reading of JSON values: what a getter gives for absent, mistyped or oversized
 * values, and what the parser refuses. The json helper parses text that must be valid, since
 * value() throws otherwise.
 */
#include "data/JsonUtil.h"

#include <gmock/gmock.h>

namespace kx::JsonUtil {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Json::Value json(std::string_view text) {
    return parseJson(text).value();
}

TEST(JsonUtil, TheFallbackIsForAbsentMembersOnly) {
    const Json::Value row =
        json(R"({"real": -2.9, "text": "7", "list": [1], "flag": true, "huge": 1e30, "wide": 4294967297})");
    // A member that is present but unusable gives 0, not the fallback. The fraction is cut towards
    // zero, and 4294967297, which is 2^32 + 1, gives 0 instead of wrapping to 1.
    const std::pair<const char*, int> cases[] = {{"real", -2}, {"text", 0}, {"list", 0},  {"flag", 1},
                                                 {"huge", 0},  {"wide", 0}, {"absent", 5}};
    for (const auto& [name, number] : cases) EXPECT_EQ(getIntValue(row, name, 5), number) << name;
    EXPECT_EQ(asInt64(member(row, "wide")), 4294967297);
    EXPECT_EQ(getStringValue(row, "list", "x"), "");
    EXPECT_EQ(getStringValue(row, "absent", "x"), "x");
    EXPECT_FALSE(getBoolValue(row, "text", true));

    // An absent member leaves the vector alone; a present one replaces its content and does not
    // append.
    std::vector<int> numbers{9};
    getValue(numbers, row, "absent");
    EXPECT_THAT(numbers, ElementsAre(9));
    getValue(numbers, row, "list");
    EXPECT_THAT(numbers, ElementsAre(1));
}

TEST(JsonUtil, AContainerOfTheWrongKindIsEmpty) {
    for (const char* text : {"null", "3", R"("abc")"}) {
        EXPECT_TRUE(member(json(text), "a").isNull());
        EXPECT_TRUE(element(json(text), 0).isNull());
        EXPECT_THAT(memberNames(json(text)), IsEmpty());
    }
    EXPECT_THAT(asIntArray(json(R"({"a": 1})")), IsEmpty());
    EXPECT_TRUE(member(json("[1]"), "a").isNull());
    EXPECT_TRUE(element(json("[1]"), -1).isNull());
}

TEST(JsonUtil, ATrailingCodeIsDroppedOrCountsZero) {
    // Codes and counts alternate, so "M3" is left without a count.
    const Json::Value list = json(R"(["M1", 2, "M3"])");
    EXPECT_THAT(asPairList(list), ElementsAre(MaterialInfo{"M1", 2}));
    EXPECT_THAT(asPairList(list, TrailingCode::CountsZero), ElementsAre(MaterialInfo{"M1", 2}, MaterialInfo{"M3", 0}));
    EXPECT_THAT(asPairList(json("[]")), IsEmpty());
}

TEST(JsonUtil, MembersComeInSortedTextOrder) {
    const Json::Value object = json(R"({"2": "é", /* a comment */ "10": [1]})");
    // Names compare as text, so "10" comes before "2" and ids do not come in numeric order.
    EXPECT_THAT(memberNames(object), ElementsAre("10", "2"));
    EXPECT_EQ(write(object), "{\"10\":[1],\"2\":\"é\"}\n");
}

TEST(JsonUtil, CutOrEndlesslyNestedTextIsRefused) {
    EXPECT_FALSE(parseJson(R"({"data": [{"id": 1})"));
    EXPECT_FALSE(parseJson(""));
    // Nesting this deep could use up the stack of a recursive parser, so it has to end in a
    // refusal.
    EXPECT_FALSE(parseJson(std::string(100'000, '[')));
}

}  // namespace
}  // namespace kx::JsonUtil
