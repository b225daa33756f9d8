/*
 * Checks how the text catalogue is read and how placeholders are filled. The fixture writes one
 * small XML file with static, array and dialog sections and initializes TextManager from it, so
 * its tests only look things up. Failed lookups return empty results and leave a log line, which
 * the tests compare. The formatting tests need no catalogue.
 */
#include "data/TextManager.h"

#include <gmock/gmock.h>

#include "tests/client/support/TestData.h"
#include "tests/support/LogCapture.h"

namespace kx {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class Catalogue : public testing::Test {
protected:
    Catalogue() {
        files_.write("desc/text_cn.xml", R"(<texts>
            <static><a><b> x &amp; y </b><empty/></a><a><c>hidden</c></a></static>
            <array><days>Sun;;;;Tue</days></array>
            <dialog><D1><l role="7" pos="1">Hi</l><l pos="0">Again</l><l role="0"/></D1></dialog>
        </texts>)");
        TextManager::initialize();
    }

    test::TestFiles files_;
};

TEST_F(Catalogue, AKeyWalksTheFirstChildOfEachName) {
    const support::LogCapture log;
    // Surrounding spaces are kept and entities decoded. The key a.c fails because only the first a
    // is searched, while an empty element counts as found and logs nothing.
    EXPECT_EQ(tr("a.b"), " x & y ");
    EXPECT_EQ(tr("a.empty"), "");
    EXPECT_EQ(tr("a.c"), "");
    EXPECT_THAT(log.lines(), ElementsAre("getStaticString no key a.c"));
}

TEST_F(Catalogue, ArraysKeepEmptyPiecesAndCheckTheIndex) {
    const support::LogCapture log;
    // The separator is the double semicolon, so the empty middle piece keeps index 1.
    EXPECT_EQ(TextManager::getArrayStringByIndex("days", 2), "Tue");
    EXPECT_EQ(TextManager::getArrayStringByIndex("days", 3), "");
    EXPECT_THAT(log.lines(), ElementsAre("getArrayStringByIndex error index 3 for days (total:3)"));
}

TEST_F(Catalogue, ALineInheritsTheSpeakerAndSideItOmits) {
    const support::LogCapture log;
    std::vector<TalkAtt> lines;
    TextManager::getTaskArray("D1", lines);
    // Finds no D1 among the guides and leaves the lines already collected alone.
    TextManager::getGuideArray("D1", lines);
    EXPECT_THAT(lines, ElementsAre(FieldsAre(7, 1, "Hi"), FieldsAre(7, 0, "Again"), FieldsAre(0, 0, "")));
    EXPECT_THAT(log.lines(), ElementsAre("no dialog D1"));
}

TEST(TextManager, PlaceholdersAreFilledOnceAndUnknownOnesStay) {
    // Inserted text is not scanned again, or the value of a would expand without end.
    EXPECT_EQ(TextManager::formatString("${a} ${a} ${n} ${z}", {{"a", "<${a}>"}, {"n", -3}}), "<${a}> <${a}> -3 ${z}");
    EXPECT_EQ(TextManager::formatString("[${yes}${no}]", {{"yes", true}, {"no", false}}), "[]");
}

TEST(TextManager, FloatsAreCutNotRounded) {
    // 0.7f lies slightly below 0.7 and must still print as 0.7, so cutting tolerates float error.
    // A fraction of only zeros is dropped.
    const std::tuple<float, int, const char*> cases[] = {
        {2.5f, 2, "2.50"},  {2.0f, 2, "2"},       {2.9f, 0, "2"},      {0.04f, 1, "0"},
        {1.05f, 2, "1.05"}, {0.7f, 1, "0.7"},     {-2.0f, 1, "-2"},    {-0.5f, 1, "-0.5"},
        {-0.5f, 0, "0"},    {0.99f, 2, "0.99"},   {4.99f, 2, "4.99"},  {49.99f, 2, "49.99"},
        {9.99f, 2, "9.99"}, {19.99f, 2, "19.99"}, {2.999f, 2, "2.99"}, {0.999999f, 2, "1"},
    };
    for (const auto& [value, decimals, text] : cases) {
        EXPECT_EQ(TextManager::formatString("${x}", {{"x", value}}, decimals), text) << value;
    }
}

}  // namespace
}  // namespace kx
