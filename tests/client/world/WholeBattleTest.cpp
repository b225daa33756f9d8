// The missions of the sample pack, fought from start to finish.
#include <gmock/gmock.h>

#include "tests/client/world/Sandbox.h"
#include "tests/support/LogCapture.h"
#include "world/battle/NewGuideBattle.h"

namespace kx {
namespace {

using testing::ElementsAre;

constexpr int kFiveMinutes = 5 * 60 * kTicksPerSecond;
constexpr int kBusyMission = 1001050;

class WholeBattle : public testing::Test, public support::BattleRig {
protected:
    /// Strong enough for any mission, and weak enough that monsters get their turn.
    static FighterInfo* heroFor(const PveDesc& level, int profession) {
        // The attack grows with the level of the last monster in the last wave: level 10 gives 40
        // + 250 = 290. A level without waves, or with an empty last wave, can't be passed in.
        FighterInfo* fighter = champion(profession);
        fighter->prop.blood = 1000000;
        fighter->prop.attack = 40 + 25 * level.waves.back().monsters.back().level;
        return fighter;
    }

    /// Sums up everything the rules know of the world.
    static std::vector<float> snapshot() {
        // Entities are written in list order, with hp for roles only, so a difference in number,
        // order, place or state makes two snapshots unequal. A million hp still fits a float
        // exactly.
        std::vector<float> state{static_cast<float>(hero().getMp()), battle().cameraLeft()};
        for (BaseEntity* entity : battle().entities()) {
            state.insert(state.end(), {entity->x, entity->y, entity->z, static_cast<float>(entity->state)});
            if (const RoleEntity* role = asRole(entity)) state.push_back(static_cast<float>(role->hp));
        }
        return state;
    }

    // The time limit counts the battle's own ticks, so it means the same at any frame length.
    static void playOnStage(int seed, float frameSeconds, BattleHud* hud = nullptr) {
        manager().setPickUp(100, 2, PveMode::Story);
        load(kBusyMission, GameType::SinglePve, {heroFor(*PveDescLib::getPveDesc(kBusyMission), 1)});
        BattleHud silent;
        battle().setHud(hud ? hud : &silent);
        enterOnStage(seed);
        hero().setAutoFight(true);
        while (!battle().isOver() && battle().frame() < kFiveMinutes) frame(frameSeconds);
        // The battle outlives this call, but `silent` and the caller's recorder are locals.
        // Detaching the HUD keeps the battle from calling a destroyed object.
        battle().setHud(nullptr);
    }

    Console console_;
};

class EachProfession : public WholeBattle, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(WholeBattle, EachProfession, testing::Values(1, 2, 3));

// Between them the three fight every mission.
TEST_P(EachProfession, WinsEveryThirdMissionByItself) {
    support::LogCapture log;
    int missions = 0;
    for (const auto& [id, level] : PveDescLib::descs) {
        // An entry whose id is its own area is skipped before it is counted. The others take
        // turns: count 0 goes to profession 1, 1 to 2, 2 to 3 and 3 to 1 again. `missions` thus
        // ends as the number of all missions, not of those fought here.
        if (level.getAreaId() == id || missions++ % 3 + 1 != GetParam()) continue;
        load(id, GameType::SinglePve, {heroFor(level, GetParam())});
        // Events of the previous mission have to go, since the expected list must match exactly.
        console_ = {};
        console_.attach();
        enter(id);
        hero().setAutoFight(true);
        bool usedSkill = false;
        // The comma lets every tick note whether a skill state is running, while only `isOver`
        // decides when to stop.
        tickUntil([&] { return usedSkill |= RoleStateUtil::isSkillState(hero().state), battle().isOver(); },
                  kFiveMinutes);
        tick();
        EXPECT_THAT(console_.events, ElementsAre("knock-out", "3 stars")) << id << ", wave " << battle().currentWave();
        EXPECT_TRUE(usedSkill) << id;
    }
    // With fewer than three missions some profession would fight none and pass without testing
    // anything.
    EXPECT_GE(missions, 3);
    // The set reports a repeated line only once.
    const std::set<std::string> lines(log.lines().begin(), log.lines().end());
    for (const std::string& line : lines)
        EXPECT_THAT(line, testing::Not(testing::ContainsRegex("no resource|Unknown|has no lv|Assert")));
}

TEST_P(EachProfession, IsTaughtByTheTutorial) {
    using Step = NewGuideBattle::Step;
    load(kGuideLevelId, GameType::Guide, {champion(GetParam())});
    console_.attach();
    enter();
    // The cast holds only because the level was loaded as `GameType::Guide`.
    const auto& guide = static_cast<NewGuideBattle&>(battle());
    // Waiting alone must not advance the lesson; the first tick with the joystick does.
    tick(60);
    EXPECT_EQ(guide.step(), Step::Move);
    console_.joystick = {1, 0};
    tick();
    EXPECT_EQ(guide.step(), Step::WalkRight);
    EXPECT_EQ(guide.currentWave(), 0);
    ASSERT_TRUE(tickUntil([&] { return guide.currentWave() == 1; }));
    EXPECT_EQ(guide.step(), Step::Attack);

    // The stick is released so that it doesn't steer against the automatic fight.
    console_.joystick = {};
    hero().setAutoFight(true);
    ASSERT_TRUE(tickUntil([&] { return guide.step() == Step::Skill; }, kFiveMinutes));
    ASSERT_TRUE(tickUntil([&] { return guide.step() == Step::Done; }, kFiveMinutes));
    EXPECT_THAT(console_.events, testing::Contains("3 stars"));
    // The reward depends on the profession: for 2, some item id must end in "2".
    EXPECT_THAT(console_.rewards.itemIds, testing::Contains(testing::EndsWith(std::to_string(GetParam()))));
}

TEST_F(WholeBattle, IsTheSameAtAnyFrameRate) {
    struct Recorder : BattleHud {
        void onTick(float) override {
            // Ticks after the end are left out, because a long frame may run more of them than a
            // short one before the loop in `playOnStage` notices that the battle is over.
            if (!battle().isOver()) history.push_back(snapshot());
        }
        std::vector<std::vector<float>> history;
    };
    const auto play = [](int seed, float frameSeconds) {
        Recorder recorder;
        playOnStage(seed, frameSeconds, &recorder);
        EXPECT_TRUE(battle().isWon());
        return recorder.history;
    };
    const auto smooth = play(5, 1.0f / 60);
    // Comparing inside `EXPECT_TRUE` keeps a failure from printing two whole histories.
    EXPECT_TRUE(play(5, 1.0f / 7) == smooth);
    // Another seed must give another course; otherwise the equality above could hold merely
    // because the snapshots show too little.
    EXPECT_FALSE(play(6, 1.0f / 7) == smooth);
}

TEST_F(WholeBattle, LeavesNothingBehind) {
    const auto remains = [] {
        playOnStage(1, 0.1f);
        // The order matters: the battle is left, an empty scene replaces its stage, and pending
        // loads finish before the purge. A texture that arrived after the purge would be counted
        // as a leftover.
        manager().leaveGame();
        Director::instance().showScene(Scene::create());
        TextureCache::instance().waitForBackgroundLoads();
        for (int settle = 0; settle < 3; ++settle) frame(0.1f);
        Director::instance().purgeCaches();
        return std::pair{Object::liveCount(), TextureCache::instance().size()};
    };
    // The first battle also loads what all battles share.
    const auto afterFirst = remains();
    EXPECT_EQ(remains(), afterFirst);
    // A third round shows a leak that grows with each battle, even a small one, as the counts must
    // be exactly equal.
    EXPECT_EQ(remains(), afterFirst);
}

}  // namespace
}  // namespace kx
