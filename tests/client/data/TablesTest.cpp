/*
 * Feeds the data libraries tiny JSON tables, plus an XML text catalogue where captions are needed,
 * and checks what they then hold and answer. A fixture test writes its table through the temporary
 * folder and runs the library's initialize, then queries it through static members or an instance.
 * The order matters because the libraries keep their rows between calls: a query made before the
 * load would see what was there earlier. The tests outside the fixture work on values they build
 * themselves and need no files.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/EconomyTables.h"
#include "data/EquipTables.h"
#include "data/GrowthTables.h"
#include "data/ItemTables.h"
#include "data/JsonUtil.h"
#include "data/LevelTables.h"
#include "data/MissionTables.h"
#include "data/MonsterTables.h"
#include "data/RewardTables.h"
#include "data/RoleCommand.h"
#include "data/RoleState.h"
#include "data/RoleTables.h"
#include "data/SoundEventLib.h"
#include "data/SysConfig.h"
#include "data/TaskTables.h"
#include "data/TextManager.h"
#include "data/WordTables.h"
#include "tests/client/support/TestData.h"
#include "tests/support/LogCapture.h"

namespace kx {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Pair;

class Tables : public testing::Test {
protected:
    // Writes a catalogue that has a static section only. The file must exist before initialize
    // runs, because that is when it is read.
    void loadTexts(const std::string& statics) {
        files.write("desc/text_cn.xml", "<texts><static>" + statics + "</static></texts>");
        TextManager::initialize();
    }

    test::TestFiles files;
    // Captures from the start of the test, so a test that compares all the lines must account for
    // every load and failed lookup it makes.
    support::LogCapture log;
};

// The second row for 10 replaces the first whole instead of merging with it: coin falls back to 0
// although the first row gave 1. idVect still records one entry per row, so 10 stands in it twice.
TEST_F(Tables, ARepeatedKeyTakesTheLaterRowAndPlace) {
    files.load<TimeRewardLib>("timeReward", R"({"id": 10, "coin": 1}, {"id": 2}, {"id": 10, "item": ["M1"]})");
    EXPECT_EQ(TimeRewardLib::descs.size(), 2u);
    EXPECT_EQ(TimeRewardLib::descs.begin()->first, 2);
    EXPECT_THAT(TimeRewardLib::idVect, ElementsAre(10, 2, 10));
    EXPECT_EQ(TimeRewardLib::getTimeRewardDesc(10)->coin, 0);
    // A name with no number after it in the list gets a count of 0.
    EXPECT_THAT(TimeRewardLib::getTimeRewardDesc(10)->item, ElementsAre(MaterialInfo{"M1", 0}));
    // This failed lookup also writes the last line expected in the log below.
    EXPECT_EQ(TimeRewardLib::getTimeRewardDesc(3), nullptr);
    EXPECT_THAT(log.lines(),
                ElementsAre("TimeReward initialize begin", "TimeReward initialize end", "Unknown ai time:3"));
}

TEST_F(Tables, ConfigurationConvertsEachKeyItsOwnWay) {
    // Set beforehand to show that a row without a value leaves its setting untouched.
    SysConfig::hookLevel = 7;
    files.load<SysConfig>("configuration", R"(
        {"key": "potionLife", "value": 30}, {"key": "hookLevel"}, {"key": "nonsense", "value": 1},
        {"key": "survivalShow", "value": ["M1"]}, {"key": "firstAreaSkill", "value": [["C1"], ["C2"]]},
        {"key": "totalSignRewards", "value": [[3, 7], ["M2"]]}, {"key": "totalSignRewards", "value": [[9]]})");
    // The cell is a percentage: 30 is stored as 0.3.
    EXPECT_FLOAT_EQ(SysConfig::potionLife, 0.3f);
    EXPECT_EQ(SysConfig::hookLevel, 7);
    // The key and the member differ here: survivalShow fills dropItems.
    EXPECT_THAT(SysConfig::dropItems, ElementsAre("M1"));
    EXPECT_THAT(SysConfig::firstAreaSkill, ElementsAre(ElementsAre("C1"), ElementsAre("C2")));
    // Rows with this key add up within one load: 3 and 7 come from the first row and 9 from the
    // second, which brings no rewards of its own.
    EXPECT_THAT(SysConfig::totalSignDays, ElementsAre(3, 7, 9));
    EXPECT_THAT(SysConfig::totalSignRewards, ElementsAre("M2"));
}

TEST_F(Tables, ACellOfTheWrongTypeIsLoggedAndAConstantThatMustBePositiveKeepsItsDefault) {
    // Read before any load, so the test holds whatever the default is.
    const float gravity = SysConfig::gravity;
    for (const char* wrong : {R"("two")", "0", "-2", "null", "[2]"}) {
        // A fresh capture for each value, so exactly one message per load is proved.
        const support::LogCapture lines;
        files.load<SysConfig>("configuration", fmt::format(R"({{"key": "gravity", "value": {}}})", wrong));
        EXPECT_EQ(SysConfig::gravity, gravity) << wrong;
        EXPECT_THAT(lines.lines(), ElementsAre(R"(Missing positive number: desc/configuration.json row 1 "gravity")"))
            << wrong;
    }

    const support::LogCapture lines;
    // Constants without the positive rule are treated differently: unreadable text gives 0 and a
    // message. A bad list element becomes 0 in its own place, so 10 and "x" read as 10 and 0 and
    // later elements would not shift. A number where text is wanted is accepted as its digits,
    // without a message.
    files.load<SysConfig>("configuration", R"(
        {"key": "gravity", "value": 3}, {"key": "Rage", "value": "lots"}, {"key": "hitsLevel", "value": [10, "x"]},
        {"key": "resign", "value": 7}, {"key": "totalSignRewards", "value": [[1]]}, {"key": "luckyNumReward", "value": {}})");
    files.load<TimeRewardLib>("timeReward", R"({"id": 1, "coin": "many"}, {"id": 2, "coin": 5})");
    EXPECT_EQ(SysConfig::gravity, 3);
    EXPECT_EQ(SysConfig::Rage, 0);
    EXPECT_THAT(SysConfig::hitsLevel, ElementsAre(10, 0));
    EXPECT_EQ(SysConfig::resign, "7");
    EXPECT_EQ(TimeRewardLib::getTimeRewardDesc(1)->coin, 0);
    EXPECT_EQ(TimeRewardLib::getTimeRewardDesc(2)->coin, 5);
    // Messages come in file order and count rows from 1. The fourth and fifth rows leave none: 7
    // is usable as text, and the reward list may lack its second part.
    EXPECT_THAT(
        lines.lines(),
        ElementsAre(R"(Missing number: desc/configuration.json row 2 "Rage")",
                    R"(Missing list of numbers: desc/configuration.json row 3 "hitsLevel")",
                    R"(Missing text: desc/configuration.json row 6 "luckyNumReward")", "TimeReward initialize begin",
                    R"(Missing number: desc/timeReward.json row 1 "coin")", "TimeReward initialize end"));
}

// Words are applied one after another to the text already masked: "abb" becomes "**b" through
// "ab", then "***" through "b". With "b" first it would end as "a**". Case counts, so AB stays.
// The Chinese character takes three bytes in UTF-8 and so yields three stars. The empty word and
// the star itself must change nothing and must not keep the replacement going for ever.
TEST_F(Tables, BannedWordsAreMaskedByteForByteInFileOrder) {
    files.load<BlaskWordLib>("blackWord",
                             R"({"words": "ab"}, {"words": "b"}, {"words": ""}, {"words": "*"}, {"words": "笨"})");
    EXPECT_EQ(BlaskWordLib::ReplaceBlackWord("abb AB 笨!"), "*** AB ***!");
}

// Rows hold running totals, and a level starts exactly at its own: 99 is still level 1, 100 is
// level 2. Anything below the first total is level 0. The upper bound of a level is the next one's
// total, and the last level has none, given as -1. levelUpExp is the step from the level before,
// here 250 - 100 = 150.
TEST_F(Tables, ALevelBeginsAtItsOwnTotal) {
    LevelLib& curve = *LevelLib::getInstance();
    files.writeTable(
        "level", R"({"level": 1, "expirence": 10}, {"level": 2, "expirence": 100}, {"level": 3, "expirence": 250})");
    // Initialized through the instance, so the table is written separately instead of with
    // files.load.
    curve.initialize();
    for (const auto& [exp, level] : {std::pair{9, 0}, {99, 1}, {100, 2}, {1000, 3}})
        EXPECT_EQ(curve.getLevel(exp), level);
    EXPECT_EQ(curve.getMinExp(2), 100);
    EXPECT_EQ(curve.getMaxExp(2), 250);
    EXPECT_EQ(curve.getMaxExp(3), -1);
    EXPECT_EQ(curve.getLevelDesc(3)->levelUpExp, 150);
}

// Each exp_N column is a curve of its own. The second row has no exp_5, which ends curve 5 at
// level 1 even though the third row has that cell again. Curve 1 has all three cells and reaches
// level 3.
TEST_F(Tables, ACurveEndsWhereItsColumnEnds) {
    files.load<EquipLevelLibs>(
        "equipExp", R"({"id": 1, "exp_1": 0, "exp_5": 0}, {"id": 2, "exp_1": 5}, {"id": 3, "exp_1": 9, "exp_5": 9})");
    EXPECT_EQ(EquipLevelLibs::getLevel(1, 100), 3);
    EXPECT_EQ(EquipLevelLibs::getLevel(5, 100), 1);
    // Numbers without a column, below, between and above the existing ones, give level 0 and no
    // upper bound.
    for (const int noCurve : {0, 2, 6}) {
        EXPECT_EQ(EquipLevelLibs::getLevel(noCurve, 100), 0);
        EXPECT_EQ(EquipLevelLibs::getMaxExp(noCurve, 1), -1);
    }
}

TEST_F(Tables, AMonstersRowsMergeAndNeverTouchAProfession) {
    // Written before the roleDesc load, which reads both tables.
    files.writeTable("monster_roleDesc", R"(
        {"roleId": 101, "level": 1, "keyName": "first", "blood": 10, "skill10_snd": "roar"},
        {"roleId": 101, "level": 2, "keyName": "second", "blood": 20, "bloodNum": 3, "isShow": false},
        {"roleId": 1, "level": 5, "showLevel": 9})");
    files.load<RoleDescLib>("roleDesc", R"({"roleId": 1, "sex": 2})");
    const RoleDescribe& monster = *RoleDescLib::getRoleDesc(101);
    // Fields of the whole monster come from its first row, while stats, bloodNum and isShow are
    // kept per level. The number in skill10_snd becomes the key of the sound.
    EXPECT_EQ(monster.keyName, "first");
    EXPECT_THAT(monster.skillSounds, ElementsAre(Pair(10, "roar")));
    EXPECT_EQ(monster.getProp(2).blood, 20);
    EXPECT_EQ(monster.getBloodNum(2), 3);
    EXPECT_TRUE(monster.getIsShow(1));
    EXPECT_FALSE(monster.getIsShow(2));
    // A level without a row gives empty stats and a log line, not a failure.
    EXPECT_EQ(monster.getProp(3), PropertyStruct());
    EXPECT_EQ(log.lines().back(), "role 101 has no lv.3");
    // Role 1 comes from roleDesc, so the monster row with the same id is ignored: its showLevel of
    // 9 is not used and the level itself, 5, is returned.
    EXPECT_EQ(RoleDescLib::getRoleDesc(1)->getShowLevel(5), 5);
    EXPECT_EQ(RoleDescLib::getRoleDesc(1)->getBloodNum(5), 1);
}

// Tripling happens after defaults are filled in: the given 10 becomes 30, and the absent
// prepareFrame becomes 150 from a default of 50. The last value of a command, 4, is not tripled.
TEST_F(Tables, AiTimesAreTripledDefaultsIncluded) {
    files.load<AiLib>("aiDesc", R"({"id": 1, "attackCooldown": 10, "pm": {"100": {"getUp": "skill_2"}, "30": {}},
                                    "attackVec": [{"cmd": "goFront", "last": 4}]})");
    const AiDesc& ai = *AiLib::getAiDesc(1);
    EXPECT_EQ(ai.attackCooldown, 30);
    EXPECT_EQ(ai.prepareFrame, 150);
    // The keys of pm are ordered as numbers; as text, "100" would come before "30". Event and
    // command names are turned into codes, getUp into 7 and skill_2 into 52.
    EXPECT_THAT(ai.pm, ElementsAre(Pair(30, IsEmpty()), Pair(100, ElementsAre(Pair(7, 52)))));
    EXPECT_THAT(ai.attackVec, ElementsAre(FieldsAre(125, 4)));
}

TEST_F(Tables, LevelsNestWavesAndEncodeTheirArea) {
    // This table is a bare array without the data wrapper that writeTable adds, hence the plain
    // write. The empty object still counts as a wave.
    files.write("desc/pveDesc.json", R"([{"id": 7, "waves": [{"monsters": [{"roleId": 101}], "traps": [{}]}, {}]}])");
    PveDescLib::initialize();
    const std::vector<WaveDesc>& waves = PveDescLib::getPveDesc(7)->waves;
    ASSERT_EQ(waves.size(), 2u);
    EXPECT_TRUE(waves[0].monsters.at(0).isLeft);
    EXPECT_EQ(waves[0].traps.at(0).trapId, -1);

    // For the ids beginning with 10, 11 and 12 the last digit is cut off to give the area: 1001021
    // becomes 100102. Only the first two of these also report that digit as the difficulty. The
    // remaining ids are their own area, with difficulty 0.
    const std::tuple<int, int, int> ids[] = {
        {1001021, 100102, 1}, {1101011, 110101, 1}, {1201011, 120101, 0}, {1301011, 1301011, 0}, {990201, 990201, 0}};
    for (const auto& [id, area, difficulty] : ids) {
        EXPECT_EQ(PveDesc{.id = id}.getAreaId(), area);
        EXPECT_EQ(PveDesc{.id = id}.getDiffcult(), difficulty) << id;
    }
}

// A row covers the ranks from its id up to the one before the next row's id: row 3 serves 3 to 10,
// and the last row everything from 11 on. A rank before the first row has no row.
TEST_F(Tables, ArenaBandsRunToTheNextRow) {
    loadTexts("<prize><rank1>#${rank}</rank1><rank2>${rank1}-${rank2}</rank2><rank3>${rank}+</rank3></prize>");
    files.load<PvpDescLib>("pvp", R"({"id": 1}, {"id": 2}, {"id": 3}, {"id": 11})");
    EXPECT_EQ(PvpDescLib::getPvpDesc(0), nullptr);
    EXPECT_EQ(PvpDescLib::getPvpDesc(10)->id, 3);
    EXPECT_EQ(PvpDescLib::getPvpDesc(500)->id, 11);
    EXPECT_EQ(PvpDescLib::getPvpDescIndexByCode(11), 3);
    // Captions go by position, counted from 0. A band of one rank uses the first template, a wider
    // one the second with its upper end taken from the next row (11 - 1 = 10), and the last row
    // the third. Positions outside the table give an empty caption.
    for (const auto& [position, caption] : {std::pair{-1, ""}, {0, "#1"}, {2, "3-10"}, {3, "11+"}, {4, ""}}) {
        EXPECT_EQ(PvpDescLib::getPvpDescEx2(position), caption);
    }
}

TEST_F(Tables, TheLadderSkipsTiersWithoutPoints) {
    // The first number in points is the threshold. Row 2 has none and can never be reached, so 299
    // stays in tier 1 and 300 goes straight to tier 3.
    files.load<TianTiDescLib>("tianti", R"({"id": 1, "points": [0]}, {"id": 2}, {"id": 3, "points": [300, 0]})");
    for (const auto& [points, tier] : {std::pair{-1, 0}, {299, 1}, {300, 3}})
        EXPECT_EQ(TianTiDescLib::GetGrow(points), tier);
}

TEST_F(Tables, AbsentRewardCellsReadAsNothing) {
    // No rows at all still makes a valid table, with an empty data array.
    files.load<ExchangeDescLib>("exchangeCoins", "");
    EXPECT_EQ(ExchangeDescLib::getMaxCount(), 0);
    files.load<DayRewardLib>("daysReward", R"({"id": 1, "needDays": 3, "rareItem": []}, {"id": 2, "needDays": 3})");
    // Two rows need the same number of days, and the first one is returned.
    EXPECT_EQ(DayRewardLib::getDayRewardDescWithNeedDay(3)->id, 1);
    files.load<ActivityLib>("activity",
                            R"({"id": 4, "value": {"vip": [[1, 2]]}}, {"id": 99, "value": {"vip": [[1], [2]]}})");
    // The inner lists are taken by position, and a missing second one reads as empty. Activity 99
    // has both lists and still ends with the first one empty, so the id affects how the cell is
    // read.
    EXPECT_THAT(ActivityLib::getActivityDesc(4)->vipList0, ElementsAre(1, 2));
    EXPECT_THAT(ActivityLib::getActivityDesc(4)->vipList1, IsEmpty());
    EXPECT_THAT(ActivityLib::getActivityDesc(99)->vipList0, IsEmpty());
}

TEST_F(Tables, AQuestsTargetIsANameOnlyForTwoKinds) {
    // For collectItem the cell is read as a number, so the text "M1" turns into "0". A row without
    // a kind or target keeps an empty string.
    files.load<TaskDescribeLib>(
        "quest",
        R"({"id": 1, "cKey": "useItem", "targetId": "M1"}, {"id": 2, "cKey": "passPVEPoints", "targetId": 1001010},
                                            {"id": 3, "cKey": "collectItem", "targetId": "M1"}, {"id": 4})");
    for (const auto& [id, target] : {std::pair{1, "M1"}, {2, "1001010"}, {3, "0"}, {4, ""}}) {
        EXPECT_EQ(TaskDescribeLib::getTaskDesc(id)->targetId, target);
    }
    files.load<VitalityLib>("vitality", R"({"id": 1, "reward": ["M1", 1, "M2", 2]})");
    // The flat list holds name and count in turn, but the record keeps a single reward: the last
    // pair wins.
    EXPECT_EQ(VitalityLib::getVitalityDesc(1)->reward, (MaterialInfo{"M2", 2}));
}

TEST_F(Tables, APiecesStatsAddUpFromItsListedSets) {
    // The level 0 row is a trap: its 99 would show in the totals if a second argument of 0 looked
    // up a row instead of adding nothing.
    files.load<EquipPropLib>("equipProp", R"({"id": 7, "level": 0, "attack": 99}, {"id": 7, "level": 1, "attack": 1},
                                             {"id": 7, "level": 2, "attack": 2}, {"id": 8, "level": 1, "dodge": 5})");
    files.load<EquipLib>("equip", R"({"id": "E1", "propId1": 7, "equipStr1": 7, "equipStr2": 8})");
    const EquipDesc& piece = *EquipLib::getEquipDesc("E1");
    EXPECT_EQ(piece.getTotalProp(2, 0), PropertyStruct{.attack = 2});
    // Set 7 gives 2 at level 2 and the listed sets 7 and 8 give 1 attack and 5 dodge at level 1,
    // hence 3 and 5.
    EXPECT_EQ(piece.getTotalProp(2, 1), (PropertyStruct{.attack = 3, .dodge = 5}));
    EXPECT_EQ(piece.getTotalProp(3, 0), PropertyStruct());
}

TEST_F(Tables, RowsThatShareAnIdBuildOneRecord) {
    // The piece list comes from the first row, while each row's stats are filed under its num. A
    // count with no row, such as 5, gives no bonus.
    files.load<CoverSetLib>(
        "coverSet", R"({"id": 3, "num": 2, "equip": ["F1"]}, {"id": 3, "num": 4, "equip": ["F2"], "blood": 9})");
    const CoverSetDesc& set = *CoverSetLib::getCoverSetDesc(3);
    EXPECT_THAT(set.equips, ElementsAre("F1"));
    EXPECT_EQ(set.getProp(4).blood, 9);
    EXPECT_EQ(set.getProp(5).blood, 0);

    files.load<WeaponLib>(
        "weapon", R"({"id": 0, "profession": 1, "attack_base": 10, "attack_adv": 3}, {"id": 0, "profession": 2})");
    // Weapons are found by id and profession together, and 0 is a valid id. Level 1 already
    // includes one advance: 10 + 3 = 13.
    EXPECT_EQ(WeaponLib::getWeaponDesc(0, 1)->getProp(1).attack, 13);
    EXPECT_NE(WeaponLib::getWeaponDesc(0, 2), nullptr);
    EXPECT_EQ(WeaponLib::getWeaponDesc(0, 3), nullptr);
}

// The suffix is joined to the stat's name and the result must equal the cell's name. Neither
// "xattack" nor a bare "_adv" may match, and a value that is not an object yields empty stats.
TEST(Stats, AreReadByTheWholeNameOfTheirCell) {
    const Json::Value row =
        JsonUtil::parseJson(
            R"({"attack": 1, "attack_base": 2, "attack_adv": 3, "xattack": 4, "blood_adv": 5, "_adv": 6})")
            .value();
    EXPECT_EQ(PropertyStruct::fromJson(row), PropertyStruct{.attack = 1});
    EXPECT_EQ(PropertyStruct::fromJson(row, "_base"), PropertyStruct{.attack = 2});
    EXPECT_EQ(PropertyStruct::fromJson(row, "_adv"), (PropertyStruct{.blood = 5, .attack = 3}));
    EXPECT_EQ(PropertyStruct::fromJson(Json::Value(7)), PropertyStruct());
}

TEST_F(Tables, ARankStartsFromItsBaseAlone) {
    // Unlike a weapon, a role adds no advance at 1. The attack_adv cell is there to show up in the
    // sum if one were added.
    files.load<RoleMagicLib>("role", R"({"evolutionLevel": 0, "blood_base": 100, "attack_base": 10, "attack_adv": 3})");
    EXPECT_EQ(RoleMagicLib::getLevelDesc(0)->getProp(1).getFightValue(), 30);
}

TEST_F(Tables, StrengthCostsAreFoundByKindAndLevel) {
    files.load<StrengthLib>(
        "strengthen",
        R"({"id": 1, "strengthenId": 5, "level": 1}, {"id": 2, "strengthenId": 3, "level": 1, "costMaterial": ["M1", 4]})");
    // The arguments are the level first, then the kind.
    EXPECT_EQ(StrengthLib::getStrengthDesc(1, 3)->costMaterialCount, 4);
    // Null comes back even though the table lists this kind at level 1, so callers must check the
    // result for listed kinds too.
    EXPECT_EQ(StrengthLib::getStrengthDesc(1, 5), nullptr);
    EXPECT_EQ(StrengthLib::getStrengthDesc(1, 2), nullptr);
}

TEST_F(Tables, OnlyEquipmentDependsOnTheProfession) {
    loadTexts("<equipitems><E1_2><name>Glaive</name></E1_2><M5><name>Dust</name></M5></equipitems>");
    files.load<EquipLib>("equip", R"({"id": "E1", "position": 3})");
    files.load<ItemLib>("item", R"({"id": "E1", "color": 4}, {"id": "E2", "icon": "plain.png"}, {"id": "M5"})");
    // The name is built from color 4 and position 3, then the profession 2 and the first argument
    // 0. An item without an equip row, like E2, uses its own icon cell.
    EXPECT_EQ(ItemLib::getItemDesc("E1")->getIcon(0, 2), "E43_2_0.png");
    EXPECT_EQ(ItemLib::getItemDesc("E2")->getIcon(0, 2), "plain.png");
    // The text of equipment is looked up under the id with the profession appended, E1_2; other
    // items use the bare id.
    EXPECT_EQ(ItemLib::getItemDesc("E1")->getItemName(2), "Glaive");
    EXPECT_EQ(ItemLib::getItemDesc("M5")->getItemName(2), "Dust");
}

TEST_F(Tables, FrameSoundsResolveTheirStateByType) {
    // The type chooses which set of states the name is looked up in: 0 for RoleState, 1 for
    // SkillState. The row with type 7 must do no harm.
    files.load<SoundEventLib>("SoundEventDesc", R"(
        {"keyName": "a", "type": 0, "state": "running", "frames": [2, 5], "sound": ["step"]},
        {"keyName": "a", "type": 1, "state": "bombing", "frames": [0], "sound": ["boom"]},
        {"keyName": "a", "type": 7, "state": "running"})");
    EXPECT_THAT(SoundEventLib::getSound("a", RoleState::Running, 2), testing::Pointee(std::string("step")));
    EXPECT_THAT(SoundEventLib::getSound("a", SkillState::Bombing, 0), testing::Pointee(std::string("boom")));
    // Frames and sounds pair up by position, so frame 5 has no partner in a list of one sound.
    EXPECT_EQ(SoundEventLib::getSound("a", RoleState::Running, 5), nullptr);
}

// Here the list holds steps, not totals: 100, 200 and 300 add up to starts at 100, 300 and 600.
// Past the end the lower bound stays at the full sum, and the top level has no upper bound.
TEST(FateDesc, LevelsCountFromZero) {
    FateDesc fate;
    fate.levelUpExp = {100, 200, 300};
    for (const auto& [exp, level] : {std::pair{99, 0}, {100, 1}, {299, 1}, {300, 2}, {9999, 3}})
        EXPECT_EQ(fate.GetLevel(exp), level);
    EXPECT_EQ(fate.GetMinExp(2), 300);
    EXPECT_EQ(fate.GetMinExp(9), 600);
    EXPECT_EQ(fate.GetMaxExp(2), 600);
    EXPECT_EQ(fate.GetMaxExp(3), -1);
}

TEST(RoleCommand, RelativeMovesFollowTheFacing) {
    // Relative codes lose 100 when facing right; facing left also swaps the two sides, so 120
    // becomes 22 and 122 becomes 20. The middle codes 121 and 124 and codes that are already
    // absolute pass through unchanged.
    const std::tuple<int, int, int> cases[] = {{120, 20, 22},   {122, 22, 20},   {123, 23, 25},
                                               {125, 25, 23},   {126, 26, 28},   {128, 28, 26},
                                               {121, 121, 121}, {124, 124, 124}, {23, 23, 23}};
    for (const auto& [command, facingRight, facingLeft] : cases) {
        EXPECT_EQ(RoleCommandUtil::transExternalCommand(command, false), facingRight);
        EXPECT_EQ(RoleCommandUtil::transExternalCommand(command, true), facingLeft);
    }
}

TEST(RoleCommand, ATargetAtTheToleranceIsReached) {
    // A distance equal to the tolerance still counts as reached on that axis, giving 24. In the
    // next two cases both axes are over by one, and the result is a diagonal.
    EXPECT_EQ(RoleCommandUtil::getMoveCommand({10, 0}, {0, 0}, 10, 5), 24);
    EXPECT_EQ(RoleCommandUtil::getMoveCommand({11, -6}, {0, 0}, 10, 5), 22);
    EXPECT_EQ(RoleCommandUtil::getMoveCommand({-11, 6}, {0, 0}, 10, 5), 26);
}

}  // namespace
}  // namespace kx
