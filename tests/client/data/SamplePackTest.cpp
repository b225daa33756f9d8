// The sample pack as a whole: it loads cleanly, and everything that one table names exists.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "BuildPaths.h"
#include "core/app/LoadRes.h"
#include "data/CardTables.h"
#include "data/EconomyTables.h"
#include "data/EquipTables.h"
#include "data/GrowthTables.h"
#include "data/ItemTables.h"
#include "data/LevelTables.h"
#include "data/MissionTables.h"
#include "data/MonsterTables.h"
#include "data/RewardTables.h"
#include "data/RoleTables.h"
#include "data/SkillTables.h"
#include "data/SysConfig.h"
#include "data/Table.h"
#include "data/TaskTables.h"
#include "data/TextManager.h"
#include "data/WorldTables.h"
#include "engine/io/Files.h"
#include "tests/client/support/TestData.h"
#include "tests/support/LogCapture.h"

namespace kx {
namespace {

using testing::Contains;
using testing::ContainsRegex;
using testing::Each;
using testing::IsEmpty;

constexpr int kProfessions[] = {1, 2, 3};

/// Most getters log their misses, so a test has only to ask: the log must stay empty.
class SamplePack : public testing::Test {
protected:
    SamplePack() { test::loadSamplePack(); }
    void TearDown() override { EXPECT_THAT(log_.lines(), IsEmpty()); }

    static void expectPicture(const std::string& name) {
        EXPECT_TRUE(Files::exists("pics/newTexture/" + name)) << name;
    }

private:
    support::LogCapture log_;
};

// A code may belong to any of the three tables, so the letter it starts with is not held against
// the table.
bool isKnownCode(const std::string& code) {
    return ItemLib::descs.contains(code) || CardLib::descs.contains(code) || FateLib::descs.contains(code);
}

/// A code that ends in 0 may stand for the three variants of the professions.
bool hasEveryVariant(std::string code) {
    // The code is a copy because its last digit is overwritten: M0010 needs M0011, M0012 and
    // M0013. Testing the ending first also keeps back() away from an empty text.
    return code.ends_with('0') && std::ranges::all_of(kProfessions, [&](int profession) {
               code.back() = static_cast<char>('0' + profession);
               return isKnownCode(code);
           });
}

void expectKnownCodes(const Json::Value& value, const std::string& file) {
    // Walks down through arrays and objects; a plain value has no children and ends the descent.
    // Member names are not checked, only values.
    for (const Json::Value& child : value) expectKnownCodes(child, file);
    const std::string text = value.isString() ? value.asString() : "";
    // A code has at least four characters, one of these letters and then only digits: C0100103 is
    // one, while "Cave" and "M12" are not.
    const bool isCode =
        text.size() > 3 && text.find_first_of("CEFM") == 0 && text.find_first_not_of("0123456789", 1) == text.npos;
    EXPECT_TRUE(!isCode || isKnownCode(text) || hasEveryVariant(text)) << text << " in " << file;
}

// Does not use the fixture, whose TearDown demands an empty log, while the loaders may report
// progress.
TEST(SamplePackLoading, LogsOnlyItsProgress) {
    test::mountSamplePack();
    const support::LogCapture log;
    for (const LoadRes::Loader& load : LoadRes::loadDesc()) load();
    // Each line must be one name followed by progress words, so a complaint that gives a file or
    // key does not match.
    EXPECT_THAT(log.lines(),
                Each(ContainsRegex("^[A-Za-z]+( (begin|beging|being|end|parse|init|initialize|complete))+$")));
}

TEST_F(SamplePack, EveryItemCardAndFateCodeInAnyTableExists) {
    for (const auto& file : std::filesystem::directory_iterator(KELVORAXE_PACK_DIR "/desc")) {
        if (file.path().extension() != ".json") continue;
        // value() throws for a file that cannot be read or parsed, which fails the test too.
        expectKnownCodes(JsonUtil::parseJson(Files::read(file.path().string()).value()).value(),
                         file.path().filename());
    }
}

TEST_F(SamplePack, ItemsHaveTheirTextsIconsSourcesAndRows) {
    for (const auto& [id, item] : ItemLib::descs) {
        SCOPED_TRACE(id);
        for (const int profession : kProfessions) {
            // The results are not needed: a missing text shows in the log, which TearDown checks.
            item.getItemName(profession);
            item.getItemDescribe(profession);
            for (const int variant : {0, 1}) expectPicture(item.getIcon(variant, profession));
        }
        for (const int levelId : item.searchId) {
            const PveDesc* level = PveDescLib::getPveDesc(levelId);
            // Stops the test, because the next line reads through the pointer.
            ASSERT_TRUE(level) << levelId;
            const AreaDesc& area = *AreaLib::getAreaDesc(level->getAreaId());
            // The source must agree from both sides: a level that the item names has to list the
            // item among the drops for its own difficulty.
            EXPECT_THAT(level->getDiffcult() == 0 ? area.itemFall : area.itemFallHard, Contains(id)) << levelId;
        }
        // These comparisons work both ways: an item of the type needs its row, and a row needs an
        // item of that type.
        EXPECT_EQ(item.type == "medicine", MedicineLib::descs.contains(id));
        EXPECT_EQ(item.type == "gift", GiftLib::descs.contains(id));
        EXPECT_EQ(item.type == "fatebox", FateBoxlib::descs.contains(id));
        EXPECT_EQ(item.type == "fragment", FragmentDescLib::descs.contains(id));
        EXPECT_EQ(item.type == "magicStone", MagicStoneDeslib::descs.contains(id));
    }
    for (const auto& [id, fate] : FateLib::descs) {
        tr("equipitems." + id + ".name");
        expectPicture(fate.icon);
        // Zero stands for no set; otherwise the set has to list this fate in turn.
        EXPECT_TRUE(fate.coverSet == 0 || CoverSetLib::getCoverSetDesc(fate.coverSet)->ExistObj(id)) << id;
    }
}

TEST_F(SamplePack, WhatLevelsUpHasStatsAndACurveUpToItsLimit) {
    for (const auto& [id, piece] : EquipLib::descs) {
        SCOPED_TRACE(id);
        // The colour comes from the item row with the same id, so each piece of equipment needs
        // one.
        EXPECT_GT(EquipLevelLibs::getMaxExp(ItemLib::descs.get(id).color, piece.levelLimit), 0);
        // Feed pieces need the experience curve above but none of the stats below.
        if (piece.type == EquipDesc::kFeedType) continue;
        // Only both ends of the range are tried, the first level and the limit.
        for (const int level : {1, piece.levelLimit}) EXPECT_EQ(piece.getProp(level).formatString().size(), 2u);
        for (const int step : {1, piece.strengthLimit}) EXPECT_EQ(piece.getGrowProp(step).formatString().size(), 2u);
        // -1 stands for no second property. A result equal to an empty PropertyStruct means that
        // nothing was found.
        EXPECT_TRUE(piece.propId2 == -1 || piece.getExtProp(1) != PropertyStruct());
    }
    for (const auto& [id, card] : CardLib::descs) {
        SCOPED_TRACE(id);
        tr("card." + id + ".name");
        if (card.skillDescId > 0) SkillLib::getSkillDesc(card.skillDescId);
        if (card.type == CardType::Rage) RoleDescLib::getRoleDesc(card.shape);
        // Comes after the text and skill lookups, which normal attacks need too; they have no
        // levels or properties to check.
        if (card.type == CardType::NormalAttack) continue;
        EXPECT_GT(card.getLevelUpExp(), 0);
        EXPECT_GT(CardLevelLibs::getMaxExp(card.type, card.color, card.levelLimit), 0);
        EXPECT_TRUE(card.property == -1 || card.getProp(card.strengthLimit) != PropertyStruct());
    }
}

TEST_F(SamplePack, GrowthHasARowForEveryStep) {
    for (const auto& [rank, row] : RoleMagicLib::roleDic) {
        for (int slot = 1; slot <= 8; ++slot)
            EXPECT_TRUE(MagicStoneDeslib::getMagicStoneDesByBodyPos(slot, rank)) << rank;
    }
    for (const auto& [stage, weapons] : WeaponLib::descs) {
        // Together with the row for each weapon this asks for one weapon per profession at every
        // stage.
        EXPECT_EQ(weapons.size(), std::size(kProfessions));
        for (const auto& [profession, weapon] : weapons) {
            EXPECT_TRUE(StrengthLib::getStrengthDesc(weapon.levelLimit, StrengthLib::kWeapon));
            for (const int level : weapon.pve) EXPECT_TRUE(PveDescLib::getPveDesc(level)) << level;
        }
    }
    for (const auto& [level, vip] : VipDescLib::descs) {
        // The table has to reach one row beyond the largest of the five limits: with 3, 5, 2, 2
        // and 1 it is row 6 that is asked for.
        BuyDescLib::getBuyDesc(std::max({vip.buyRest, vip.buyPvp, vip.buyShilian, vip.buyFengyin, vip.buyDaysQuest}) +
                               1);
        ExchangeDescLib::getExchangeDesc(vip.buyCoin + 1);
        // Level 0 has no reward row.
        if (level > 0) VipRewardDescLib::getVipDesc(level);
    }
    for (const VitalityDesc& task : VitalityLib::vitalityDescs) {
        tr(fmt::format("vitality.vitality_{}", task.type));
        EXPECT_TRUE(task.mainId == -1 || MainIconLib::GetMainIconDescByModularID(task.mainId)) << task.id;
    }
}

TEST_F(SamplePack, LevelsNameOnlyWhatExists) {
    for (const auto& [id, level] : PveDescLib::descs) {
        BackgroundLib::getBgDesc(level.bgId);
        for (const WaveDesc& wave : level.waves) {
            for (const MonsterDesc& monster : wave.monsters) {
                // A missing role is logged by the lookup, so the condition only keeps the null
                // pointer from being used. getProp then asks for the stats at the monster's level.
                if (const auto* role = RoleDescLib::getRoleDesc(monster.roleId)) role->getProp(monster.level);
                AiLib::getAiDesc(monster.aiId);
                for (const std::string& buff : monster.monsterBuff)
                    EXPECT_TRUE(MonsterBuffLib::getMonsterBuffDesc(buff)) << buff;
            }
            for (const TrapDesc& trap : wave.traps) {
                if (const auto* role = TrapDescLib::getRoleDesc(trap.trapId)) role->getProp(trap.level);
            }
        }
    }
    for (const auto& [id, area] : AreaLib::descs) {
        tr(fmt::format("areaDesc.areaName.A{}", id));
        EXPECT_TRUE(CityDescLib::getCityDesc(area.city)) << id;
        if (area.bossId != 0) BossPicLib::getBossPicDesc(area.bossId);
        // A story area owns two levels numbered from its id: area 12 needs 120 and 121.
        EXPECT_TRUE(area.type != PveMode::Story ||
                    (PveDescLib::getPveDesc(id * 10) && PveDescLib::getPveDesc(id * 10 + 1)))
            << id;
    }
    for (const auto& [id, skill] : SkillLib::skillDescs) {
        // Goes one step only, so skills that spawn each other do no harm; each of them has its own
        // turn in the outer loop.
        for (const int spawned : skill.effectId) SkillLib::getSkillDesc(spawned);
    }
}

TEST_F(SamplePack, EveryNpcStandsWithinReachInItsOwnCity) {
    // Distance to keep from both ends of the walkable width: a city that reaches from 0 to 2000
    // may place NPCs from 200 to 1800.
    constexpr float kMargin = 200;
    size_t placed = 0;
    for (const auto& [id, city] : CityDescLib::descs) {
        // The city limits the width and its background the height, so both are needed for the
        // position.
        const BackgroundDescribe& ground = *BackgroundLib::getBgDesc(city.bgId);
        EXPECT_TRUE(AreaLib::getAreaDesc(city.lastArea));
        for (const CityNpcDesc& npc : city.npc) {
            SCOPED_TRACE(npc.npcId);
            ++placed;
            EXPECT_TRUE(NpcDescLib::getNpcDesc(npc.npcId));
            // The lookup gives one city for an NPC, so one placed in two cities fails in one of
            // them.
            EXPECT_EQ(NpcDescLib::getNpcCity(npc.npcId), id);
            EXPECT_TRUE(npc.posX >= city.canWalkLeft + kMargin && npc.posX <= city.canWalkRight - kMargin);
            EXPECT_TRUE(npc.posY >= ground.canWalkBottom && npc.posY <= ground.canWalkTop);
            for (const auto* key : {"NPC.N{}.name", "NPC.N{}.defaultDia", "bust.B{}"})
                tr(fmt::format(fmt::runtime(key), npc.npcId));
        }
    }
    // An NPC that no city places would leave the count short.
    EXPECT_EQ(placed, NpcDescLib::npcDescs.size());
}

TEST_F(SamplePack, QuestsAndGuidesHaveTheirWords) {
    // Gathers the lines of quests and guides, so that the speakers of both are checked in one loop
    // at the end.
    std::vector<TalkAtt> lines;
    for (const auto& [id, quest] : TaskDescribeLib::taskDescs) {
        SCOPED_TRACE(id);
        tr(fmt::format("questDesc.Q{}.name", id));
        tr(fmt::format("questDesc.Q{}.desc", id));
        if (quest.cKey != "clientSubmit") tr("questDesc." + quest.cKey);
        EXPECT_TRUE(NpcDescLib::getNpcDesc(quest.receiveNPCId) && NpcDescLib::getNpcDesc(quest.completeNPCId));
        // targetId is read as a number for this kind of quest only, since std::stoi throws on
        // other text.
        EXPECT_TRUE(quest.cKey != "passPVEPoints" || PveDescLib::getPveDesc(std::stoi(quest.targetId)));
        for (const int before : quest.preQuestId) TaskDescribeLib::getTaskDesc(before);
        if (quest.type != 1) continue;
        // Each main quest has two talks, told apart by the last digit: quest 1001 asks for D10010
        // and D10011.
        for (const int handingIn : {0, 1}) TextManager::getTaskArray(fmt::format("D{}{}", id, handingIn), lines);
    }
    for (const auto& [id, guide] : GuideLib::descs) {
        for (const int step : guide.diaPoints) {
            // A new list for each step, so that the words of an earlier step cannot hide an empty
            // one.
            std::vector<GuideDialogAtt> words;
            TextManager::getGuideArray(fmt::format("guide_{}_{}", id, step), words);
            EXPECT_FALSE(words.empty()) << id << " " << step;
            // The box stands on the left, on the right or in the middle; any other place leaves it as it was.
            for (const GuideDialogAtt& line : words) EXPECT_TRUE(line.pos >= 1 && line.pos <= 3) << line.text;
            lines.insert(lines.end(), words.begin(), words.end());
        }
    }
    // Role 0 is a speaker without an NPC row.
    for (const TalkAtt& line : lines) EXPECT_TRUE(line.role == 0 || NpcDescLib::getNpcDesc(line.role)) << line.text;
}

TEST_F(SamplePack, TheStoryNeverAsksForGrinding) {
    // Adds up what the main quests alone give, with one passage through each area that they ask
    // for.
    int exp = 0;
    for (const auto& [id, quest] : TaskDescribeLib::taskDescs) {
        if (quest.type != 1) continue;
        // The level is taken before this quest pays anything, since the player must be able to
        // accept it with what came earlier.
        const int level = LevelLib::getInstance()->getLevel(exp);
        EXPECT_GE(level, quest.level) << id;
        if (quest.cKey == "passPVEPoints") {
            // Dropping the last digit of a level id gives its area, so 121 belongs to area 12.
            const AreaDesc& area = *AreaLib::getAreaDesc(std::stoi(quest.targetId) / 10);
            EXPECT_GE(level, area.openLevel) << id;
            exp += area.expirence;
        }
        exp += quest.expirence;
    }
}

}  // namespace
}  // namespace kx
