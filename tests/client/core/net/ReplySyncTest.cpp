/*
 * Sends sync objects to a role and checks the fields they change and the notifications they cause.
 * logIn builds the role from a JSON text, sync applies further keys to it, and Heard records the
 * posts of the names it was given. take() returns that record and empties it, so each step can be
 * judged alone. The role stays until the next logIn, so what one sync stored decides what a later
 * one changes or posts.
 */
#include "core/util/StringUtil.h"
#include "core/util/TimeManager.h"
#include "data/MissionTables.h"
#include "tests/client/core/Loopback.h"
#include "tests/client/core/PlayerFixture.h"

namespace kx {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Field;
using testing::FieldsAre;
using testing::IsEmpty;

using ReplySyncTest = PlayerFixture;

TEST_F(ReplySyncTest, IsIgnoredWithoutARole) {
    Heard heard{"coinChange"};
    sync(R"({"c": 5})");
    EXPECT_EQ(currentRole().gold, 0);
    EXPECT_THAT(heard.take(), IsEmpty());
}

TEST_F(ReplySyncTest, KeysPostTheirNotificationsInAFixedOrder) {
    // These are the values the cases start from. "c": 10 repeats the gold and posts nothing, while
    // "m": 10 posts coinChange although it repeats its value too.
    logIn(R"({"c": 10, "m": 10, "sw": 50, "lr": 2, "up": [0, 0, 0, 0]})");
    Heard heard{"coinChange",       "PaomaDeng",       "LadderRecord", "FriendHasChange",  "BuyCount",
                "FightValueChange", "isWuqiUp",        "roleJinjieOK", "updateVip",        "JinAdvanced",
                "NewFunctionStart", "GetFreePhysical", "activity",     "ChangeGuideIndex", "MissionDailyReceive",
                "MAILNEEDUPDATE",   "showTip"};
    // The cases run on one role, so their order matters: "sw" rises from 50 to 60 and then falls
    // to 55, which gives FightValueChange with and without the 1. The posts follow neither the
    // text nor the alphabet: "rnbsmi", "dai", "mailChange" are heard as mail, mission, guide.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {R"({"c": 10, "pfr": 3, "vipl": 2, "unknown": 1})", {}},
        {R"({"m": 10})", {"coinChange:2000 null"}},
        {R"({"e": 99})", {"coinChange:2000 null"}},
        {R"({"e": 100})", {"isWuqiUp", "coinChange:2000 null"}},
        {R"({"lr": 1, "dlw": 6})", {"PaomaDeng:3", "PaomaDeng:1"}},
        {R"({"lr": 1, "dlw": 5})", {}},
        {R"({"lar": [[1, "a", 2], 7, [3, "b", 4]]})", {"LadderRecord", "LadderRecord"}},
        {R"({"dq": [1, 2], "dqc": 1, "g": 1, "w": 1})", {"FriendHasChange", "BuyCount"}},
        {R"({"sw": 60, "rank": 1})", {"roleJinjieOK", "isWuqiUp", "FightValueChange:1"}},
        {R"({"sw": 55, "ve": 1, "ja": 2})", {"FightValueChange", "JinAdvanced:2000 null", "updateVip"}},
        {R"({"modularChange": [1, 1]})", {"NewFunctionStart"}},
        {R"({"modularChange": [1, 2, 2, 1]})", {"NewFunctionStart:1"}},
        {R"({"timeList": [{"ty": "pveChangeTime"}, {"ty": "x"}, {"ty": "getFreePveRestTime"}], "at6": false})",
         {"GetFreePhysical", "activity:huodong_true", "activity:huodong_false"}},
        {R"({"rnbsmi": 4, "dai": {}, "mailChange": 0})",
         {"MAILNEEDUPDATE", "MissionDailyReceive", "ChangeGuideIndex:4"}},
        {R"({"addItem": {"M1": 1, "S1": 1}})", {}},
        {R"({"addItem": {"S1": 1}})", {"showTip"}},
    };
    for (const auto& [text, posts] : cases) {
        sync(text);
        EXPECT_THAT(heard.take(), ElementsAreArray(posts)) << text;
    }
    // This is 60 - 50 from the rise; the later fall to 55 leaves the gain as it was.
    EXPECT_EQ(currentRole().fightValueGain, 10);
    // The bare 7 between the two rows is skipped, and the name moves to the end: [1, "a", 2] is
    // kept as 1, 2, "a".
    EXPECT_THAT(currentRole().ladderRecords, ElementsAre(FieldsAre(1, 2, "a"), FieldsAre(3, 4, "b")));
}

TEST_F(ReplySyncTest, UnchangedGoldLeavesTheGainToTheNextCurrency) {
    logIn(R"({"c": 10})");
    currentRole().giftBoardState = true;
    sync(R"({"c": 10})");
    EXPECT_TRUE(currentRole().giftBoardState);
    // Gold equal to the stored 10 left the flag alone, so it is this next currency key that clears
    // it.
    sync(R"({"m": 0})");
    EXPECT_FALSE(currentRole().giftBoardState);
}

TEST_F(ReplySyncTest, PairsOutsideTheirListAndAnUnpairedLastElementAreSkipped) {
    logIn(R"({"ea": [0, 0], "su": [0, -1], "ms": ["", ""], "up": [0, 0, 0, 0], "nbt": 33})");
    // A change list is read as index and value. In earrayChange the pair 1, 8 is stored, 2, 9 and
    // -1, 9 fall outside the two places, and the last 0 has no partner. Module 35 is kept out of
    // the open list and the list of new modules alike.
    sync(R"({"earrayChange": [1, 8, 2, 9, -1, 9, 0], "skillsUseChange": [1, 0, 10, 4, 0],
             "magicStoneChange": [1, "M1", 2, "M2", 0], "modularChange": [3, 2, 35, 2, 0]})");
    const RoleProfile& role = currentRole();
    EXPECT_THAT(role.wornEquips, ElementsAre(0, 8));
    EXPECT_THAT(role.skillSlots, ElementsAre(0, 0));
    EXPECT_THAT(role.magicStones, ElementsAre("", "M1"));
    EXPECT_THAT(role.magicStonesNext, ElementsAre("M1"));
    EXPECT_THAT(role.modularOpen, ElementsAre(0, 0, 0, 2));
    EXPECT_THAT(role.newModules, ElementsAre(3));
    EXPECT_EQ(role.guideId, 15);
}

TEST_F(ReplySyncTest, CountersAndMissionsAreMergedWhileWholeMapsAreReplaced) {
    logIn(R"({"sb": {"day": {"1": 1}}, "sus": {"5": {"u": 1}}, "ps": {"1": {"s": 0}}, "pssec": {"3": {}}})");
    // Day counter 1 is set to 2, not added up to 3. psChange puts mission 2 beside mission 1, but
    // plain "pssec" replaces its map, so mission 3 is gone afterwards.
    sync(R"({"sb": {"day": {"1": 2, "4": 1}, "vip": {"1": 7}}, "susChange": {"5": {"u": 2}},
             "psChange": {"2": {"s": 1, "c": 3}}, "pssec": {"4": {}}, "st": 1000})");
    RoleProfile& role = currentRole();
    EXPECT_EQ(role.shopBoughtDay.size(), 2U);
    EXPECT_EQ(counterValue(role.shopBoughtDay, 1), 2);
    EXPECT_EQ(counterValue(role.shopBoughtVip, 1), 7);
    EXPECT_EQ(counterValue(role.survivalStats, 5), 2);
    EXPECT_TRUE(role.getObjMission(1, PveMode::Story));
    EXPECT_EQ(role.getObjMission(2, PveMode::Story)->stars, 3);
    EXPECT_FALSE(role.getObjMission(3, PveMode::Trial));
    EXPECT_EQ(serverTime(), 1000);
}

TEST_F(ReplySyncTest, MailIsRemovedOnlyAfterEveryChangeIsApplied) {
    logIn(R"({"ml": [{"id": 1}, {"id": 2}, {"id": 3}]})");
    // Indexes refer to the list before anything is taken out: 0 and 2 mark mails 1 and 3, 3
    // appends mail 9, and 4 is past the end. Removing at once would leave 2, 3 after the first
    // pair, and index 2 would then miss mail 3.
    sync(R"({"mailInfoChange": {"9": {"mailTitle": "Hi", "material": ["M1", 2, "M2"]}},
             "mailChange": [0, -1, 2, -1, 3, {"id": 9, "stat": 1}, 4, -1]})");
    const auto& mails = currentRole().mails;
    ASSERT_THAT(mails, ElementsAre(Field(&Mail::id, 2), Field(&Mail::id, 9)));
    EXPECT_EQ(mails[1].state, 1);
    EXPECT_EQ(mails[1].title, "Hi");
    EXPECT_THAT(mails[1].materials, ElementsAre(MaterialInfo{"M1", 2}));
}

TEST_F(ReplySyncTest, ChatGoesToTheHistoryOrTheTickersUnlessBlocked) {
    logIn(R"({"bla": [66]})");
    RoleProfile& role = currentRole();
    sync(R"({"ay": [{"c": 4, "m": "old"}]})");
    // Role 66 is blocked, so the second line for channel 4 is dropped. "i" is a repeat count: 3
    // puts three entries into the server queue, and -1 puts none into the player queue.
    sync(R"({"ay": [{"c": 1, "sf": "p", "m": "new", "n": "Ann", "rd": 5}, {"c": 4, "rd": 66},
                    {"c": 5, "i": 3}, {"c": 6, "i": -1}]})");
    EXPECT_THAT(role.chatCache, ElementsAre(FieldsAre(1, "p", "new", "Ann", 5, 1)));
    EXPECT_THAT(role.GetObjChatMessageList(4), ElementsAre(Field(&ObjChatMessage::text, "old")));
    EXPECT_EQ(role.serverMessageQueue.size(), 3U);
    EXPECT_FALSE(role.GetPlayerMessageListCatchFirst());

    // The count comes from the reply, so the queue needs a limit of its own; without one, two
    // billion entries would be built.
    sync(R"({"ay": [{"c": 6, "i": 2000000000}]})");
    EXPECT_LE(role.playerMessageQueue.size(), 100U);
}

TEST_F(ReplySyncTest, NewItemsSplitOffTheirLevelExceptFashions) {
    logIn();
    // "E1_4" becomes E1 at level 4, while "S3_1" keeps its suffix and gets level 0.
    sync(R"({"addItem": {"E1_4": 1, "M2": 5, "S3_1": 1}})");
    EXPECT_THAT(currentRole().newItems,
                ElementsAre(FieldsAre(4, 1, "E1"), FieldsAre(0, 5, "M2"), FieldsAre(0, 1, "S3_1")));
}

TEST_F(ReplySyncTest, AFinishedQuestSendsItsGuide) {
    LoopbackHttp http;
    logIn();
    sync(R"({"cnbsmi": 10030})");
    sync(R"({"cnbsmi": 10025})");
    const auto message = [](const char* text) { return Field(&LoopbackHttp::Request::message, text); };
    EXPECT_THAT(http.settle(), ElementsAre(message(R"({"index":24})"), message(R"({"index":0})")));
}

TEST_F(ReplySyncTest, EveryKeyIsKnownAndTakesValuesOfAnyType) {
    const auto keys = StringUtil::split(
        "ofl el pvit fre sb ns ps pssec act psth psChange pssecChange psthChange cbc dlw lad lac lr lnt lar ow g f w "
        "rbc ecc pr chart cc ka ir dw lf sg ts ff cld fty ftw rank rs ms magicStoneChange ld oet st ijos c dq dqc bla "
        "fri dqbc nbt swet nst sc ea fi fh vitf earrayChange timeList su at6 ma eqs m epl eb ss ac fcf rgm va fr pfr "
        "jeb sl e sw jd ja dc ndt vipl vet ve mailInfoChange mailChange je modularChange pri fe dai ga vit dyn ay py "
        "skillsUseChange addSkills removeSkills skillsChange addEquips removeEquips equipsChange addMaterials "
        "removeMaterials dcc cft dmc mft dmtc mtc tid nnbsmi rnbsmi cnbsmi susChange addItem vitalityMissionChange "
        "jebl ml mli ni psq tb sus n",
        " ");
    for (const char* value : {"null", "\"x\"", "-2147483648", "2147483647", "1e30", "true", "[[], {}, 0, \"\", 1]",
                              R"({"day": [1], "1": 5, "2": {"s": [], "id": {}, "material": 1}})"}) {
        Json::Value object;
        // All keys take the same value at once. Json::Value throws when asked for a type it cannot
        // convert to, such as an int from 1e30, so type and range have to be checked before a
        // value is read.
        for (const std::string& key : keys) object[key] = json(value);
        EXPECT_NO_THROW(logIn(JsonUtil::write(object))) << value;
        EXPECT_NO_THROW(NetworkManager::syncProcess(object)) << value;
        // Except in the last round, the sync itself is not an object here but null, a string, a
        // number, a boolean or a list.
        EXPECT_NO_THROW(NetworkManager::syncProcess(json(value))) << value;
    }
    EXPECT_FALSE(logged("no role field"));
}

}  // namespace
}  // namespace kx
