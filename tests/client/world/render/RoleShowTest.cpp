/*
 * Checks in a running scene how a displayed figure plays a state, throws skills and behaves when
 * its id is unknown. The fixture loads the sample pack and shows one scene; each test adds figures
 * to it, advances whole frames and then reads the figure's entity. Loading is finished by hand
 * before frames are counted, so the expected ticks depend on the animations' lengths alone.
 */
#include <gtest/gtest.h>

#include "data/SkillTables.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "tests/client/support/TestData.h"
#include "world/render/ShowEntities.h"

namespace kx {
namespace {

constexpr int kEmberblade = 1;
constexpr int kDash = RoleState::Skill3;

class RoleShowTest : public testing::Test {
protected:
    RoleShowTest() {
        test::loadSamplePack();
        Director::instance().showScene(scene);
        pass(1);
    }

    // A step of 0.0334 s is just over a thirtieth of a second, and the tests count it as one tick.
    static void pass(int steps) {
        while (steps-- > 0) Director::instance().frame(0.0334f, Painting::None);
    }

    RoleShow* show(int id, int state, ShowKind kind = ShowKind::Role) {
        RoleShow* figure = scene->addChild(RoleShow::getRoleShow(id, 0, state, kDetailFull, kind));
        if (const ShowEntity* entity = figure->showEntity()) entity->desc->finishLoading();
        return figure;
    }

    // Frames that last 2, 3 and 1 ticks add up to 6.
    static int lengthOf(const ShowEntity& entity, int state) {
        int ticks = 0;
        for (const AnimateFrame& frame : entity.desc->getAnimate(state)->frames) ticks += frame.last;
        return ticks;
    }

    Ref<Scene> scene = Scene::create();
};

TEST_F(RoleShowTest, PresentsThenStandsThreeCyclesWhereItBegan) {
    RoleShow* figure = show(kEmberblade, kDash);
    const ShowEntity& entity = *figure->showEntity();
    // One tick short of the dash's end, the figure must still be in it and away from its start.
    pass(lengthOf(entity, kDash) - 1);
    EXPECT_EQ(entity.state, kDash);
    EXPECT_GT(entity.x, 0);

    pass(3 * lengthOf(entity, RoleState::Standing));
    EXPECT_EQ(entity.state, RoleState::Standing);
    EXPECT_EQ(entity.x, 0);
    pass(1);
    EXPECT_EQ(entity.state, kDash);
}

TEST_F(RoleShowTest, UnevenListsAndRingsOfSkillsThrowWhatTheyCan) {
    RoleShow* figure = show(kEmberblade, RoleState::Standing);
    constexpr int kEmberWave = 51;
    SkillDescribe& skill = *SkillLib::skillDescs.find(kEmberWave);
    skill.type = SkillType::Special1;
    skill.skillAddOn.offsetXArr = {0, 50, 100};
    skill.skillAddOn.offsetYArr = skill.skillAddOn.delayArr = {0, 0};
    skill.effectId = {kEmberWave, 98765};

    figure->eventDispatch(kEmberWave);
    // Three x offsets meet only two y offsets and two delays, so two throws are expected.
    EXPECT_EQ(figure->skillCount(), 2u);
    skill.finishLoading();
    pass(120);
    // The skill names itself among its effects; an empty count shows that this ring ends.
    EXPECT_EQ(figure->skillCount(), 0u);
}

TEST_F(RoleShowTest, EveryKindShowsAndAnUnknownFigureIsEmpty) {
    // The references keep both figures alive after removeFromParent(), so that showEntity() can
    // still be asked.
    const Ref<RoleShow> pet = show(1, RoleState::Standing, ShowKind::Pet);
    const Ref<RoleShow> npc = show(100103, RoleState::Standing, ShowKind::Npc);
    RoleShow* unknown = show(4242, kDash);
    unknown->setState(RoleState::Skill1);
    pass(5);
    EXPECT_TRUE(unknown->children().empty());
    for (const auto& figure : {pet, npc}) {
        ASSERT_EQ(figure->children().size(), 1u);
        EXPECT_TRUE(figure->children().front()->isVisible());
        figure->removeFromParent();
        EXPECT_EQ(figure->showEntity(), nullptr);
    }
}

}  // namespace
}  // namespace kx
