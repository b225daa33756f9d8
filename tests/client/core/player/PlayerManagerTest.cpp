/*
 * Checks how a login reply is turned into a role, from mails, missions and fate bags to the red
 * dots posted at the end. logIn takes the whole player object and replaces the role, so a fresh
 * call starts from a clean state, while sync changes the role that is there.
 */
#include <fmt/format.h>

#include "data/MissionTables.h"
#include "tests/client/core/PlayerFixture.h"

namespace kx {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

using PlayerManagerTest = PlayerFixture;

TEST_F(PlayerManagerTest, ARoleReplyReplacesTheRoleAndARefusalDoesNot) {
    const char* player = R"({"r": 7, "n": "Ann", "e": 100, "ns": [{"t": 1, "et": 9, "n": "Bob", "m": 2, "r": 3}],
        "ml": [{"id": 4, "stat": 1}], "mli": {"4": {"mailTitle": "Hi", "source": "Bob", "endTime": 5}, "8": {}},
        "ni": [{"t": "Title", "c": "Text", "f": 1, "id": 2}]})";
    logIn(player);
    // Holding the first role keeps its memory in use. Otherwise the second could be given the same
    // address, and the comparison below would fail by chance.
    const Ref<RoleProfile> first = &currentRole();
    logIn(player);
    // 1101 is a refusal, so the role 8 in its data must not replace role 7.
    NetworkManager::dataHandler(1101, "LoginChoose", json(R"({"player": {"r": 8}})"));

    const RoleProfile& role = currentRole();
    EXPECT_NE(&role, first.get());
    EXPECT_EQ(role.roleId, 7);
    EXPECT_EQ(role.roleName, "Ann");
    EXPECT_EQ(role.level(), 2);
    EXPECT_TRUE(role.noticePending);
    EXPECT_THAT(role.messageBalls, ElementsAre(FieldsAre(0, 1, 9, "", "Bob", 2, 3)));
    // "ml" and "mli" are joined by the mail's id: 4 gets its title and source, and the text for 8,
    // which has no mail, adds none.
    EXPECT_THAT(role.mails, ElementsAre(FieldsAre(4, 1, "Hi", "", "Bob", 5, testing::IsEmpty(), 0)));
    EXPECT_THAT(role.notices, ElementsAre(FieldsAre("Title", "Text", 1, 2)));
}

TEST_F(PlayerManagerTest, FateBagsHaveTheirFixedSizes) {
    logIn(R"({"jebl": 3, "jeb": ["F1_40_1", "F2"], "je": ["", "-1", "F3_5"]})");
    RoleProfile& role = currentRole();
    // "F1_40_1" splits into id, number and flag, and parts that are absent become 0 and false.
    // "jebl" asks for three cells, so the third is filled with "-1".
    EXPECT_THAT(role.fateBag,
                ElementsAre(FieldsAre("F1", 40, true), FieldsAre("F2", 0, false), FieldsAre("-1", -1, false)));
    EXPECT_THAT(role.fateCells,
                ElementsAre(FieldsAre("", 0, false), FieldsAre("-1", -1, false), FieldsAre("F3", 5, false)));
    // This bag has 18 cells whatever the login says, so 17 is the last index.
    EXPECT_TRUE(role.GetLinShiObjFatePackCell(17));
    EXPECT_FALSE(role.GetLinShiObjFatePackCell(18));
    EXPECT_FALSE(role.GetObjFatePackCell(-1));

    // The fourth entry is beyond the three cells and is dropped.
    sync(R"({"jeb": ["a", "b", "c", "d"]})");
    EXPECT_EQ(role.fateBag.size(), 3U);
}

TEST_F(PlayerManagerTest, StarsNeedAPassAndOnlyTheStoryHasAHardDifficulty) {
    const char* missions = R"({"1": {"s": 1, "c": 2, "l": 3, "b": 4, "h": 1, "j": 3}, "2": {"c": 2, "h": null}})";
    logIn(fmt::format(R"({{"ps": {0}, "psth": {0}}})", missions));
    RoleProfile& role = currentRole();
    EXPECT_THAT(*role.getObjMission(1, PveMode::Story), FieldsAre(1, 1, 2, 3, 4, 1, 3));
    // Without "s" the mission is not passed, so its stars are -1 although "c" says 2. A null "h"
    // also gives -1.
    EXPECT_THAT(*role.getObjMission(2, PveMode::Story), FieldsAre(2, -1, -1, 0, 0, -1, 0));
    // The same text read for another mode: "h" and "j" are ignored here.
    EXPECT_THAT(*role.getObjMission(1, PveMode::Seal), FieldsAre(1, 1, 2, 3, 4, -1, 0));
    EXPECT_FALSE(role.getObjMission(1, PveMode::Dungeon));
}

TEST_F(PlayerManagerTest, RedDotsLightForEachOfTheirReasons) {
    constexpr int kLunchEnds = kNow + 3 * 3600;
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {R"(, "ofl": 1)", "reward"},
        {R"(, "ofl": 1, "oet": 2000000000)", ""},
        {R"(, "ir": 0)", "reward"},
        {R"(, "lf": [1])", ""},  // The fixture has no reward for that day.
        {R"(, "vipl": 1, "va": [1, 0])", ""},
        {R"(, "vipl": 5, "va": [1, 0])", "reward"},
        {R"(, "mtc": 1)", "draw"},
        {fmt::format(R"(, "cft": {})", kNow), "draw"},
        {R"(, "act": {"2": {}})", "activity"},
        {R"(, "act": {"2": {"step": 1}, "3": {}, "5": {}, "6": {}, "50": {}, "99": {}})", ""},
        {R"(, "act": {"3": {}}, "e": 9000)", "activity"},
        {R"(, "act": {"6": {"step": 1}}, "at6": true)", "activity"},
        {R"(, "act": {"99": {"step": 1}}, "cld": 7)", "activity"},
        {R"(, "act": {"99": {"step": 1}}, "cld": 3)", ""},
        {fmt::format(R"(, "act": {{"1": {{}}}}, "st": {})", kLunchEnds - 1), "activity"},
        {fmt::format(R"(, "act": {{"1": {{}}}}, "st": {})", kLunchEnds), ""},
    };
    // Set up before the logins, because the posts come while a role is being loaded.
    Heard heard{"lingjiang_true", "chouka_true", "activity"};
    for (const auto& [keys, lit] : cases) {
        // The starting values are chosen so that no dot is lit. A case overrides one by repeating
        // its key, which works because the parser keeps the last of two equal keys.
        logIn(R"({"ofl": -1, "ir": 1, "mtc": 2, "cft": 2000000000, "mft": 2000000000)" + keys + "}");
        // The activity post comes either way, as true or false. The other two are posted only when
        // lit, and before it.
        std::vector<std::string> posts{lit == "activity" ? "activity:huodong_true" : "activity:huodong_false"};
        if (lit == "reward") posts.insert(posts.begin(), "lingjiang_true:lingjiang_true");
        if (lit == "draw") posts.insert(posts.begin(), "chouka_true:chouka_true");
        EXPECT_EQ(heard.take(), posts) << keys;
    }
}

}  // namespace
}  // namespace kx
