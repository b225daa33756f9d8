// The sample pack's figures against its tables: a missing animation leaves a role stuck, and a blow without a box
// never lands.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>

#include "BuildPaths.h"
#include "data/RoleTables.h"
#include "data/SkillTables.h"
#include "tests/client/support/TestData.h"

namespace kx {
namespace {

using Names = std::initializer_list<const char*>;

// An empty name means that there is no sound, which is allowed.
void expectSound(const std::string& name) {
    const std::string file = KELVORAXE_PACK_DIR "/music_android/uim/" + name + ".ogg";
    EXPECT_TRUE(name.empty() || std::filesystem::exists(file)) << name;
}

/// Checks the animations, and returns how many skills they fire.
int expectAnimations(const EntityDescribe& figure, Names names, int variant = 0) {
    // Full detail brings the skills along; false keeps the pictures out, which this check does not
    // need.
    figure.load(kDetailFull, false, variant);
    int fired = 0;
    for (const char* name : names) {
        SCOPED_TRACE(figure.keyName + " " + name);
        const EntityAnimate* animation = figure.getAnimate(figure.getState(name), variant);
        EXPECT_TRUE(animation);
        // The miss is already recorded, so the loop goes on to report the other names too.
        if (!animation) continue;
        for (const AnimateFrame& frame : animation->frames) {
            // An event is the id of the skill that the frame fires, and 0 stands for none.
            if (frame.event == 0) continue;
            const SkillDescribe* skill = SkillLib::getSkillDesc(frame.event);
            // Only a skill of type Hurt needs a box with some width in the frame; for the others
            // it is enough that the skill exists.
            EXPECT_TRUE(skill && (skill->type != SkillType::Hurt || frame.attackRect.width > 0)) << frame.event;
            // Counts an unknown skill as well, since that failure has been reported above.
            ++fired;
        }
    }
    return fired;
}

void expectSounds(const CombatantDescribe& role) {
    for (const std::string& name : {role.hit_snd, role.dead_snd, role.injure_snd, role.step_snd}) expectSound(name);
    for (const auto& [step, name] : role.attSounds) expectSound(name);
    for (const auto& [skill, name] : role.skillSounds) expectSound(name);
}

TEST(SampleFigures, HaveWhatTheirTablesNeed) {
    test::loadSamplePack();
    const Names fighter{"standing", "running", "injured", "strikeOut", "strikeOnLand", "getUp", "death"};
    const Names moves{"normalAttack1", "normalAttack2", "normalAttack3", "normalAttack4",
                      "attackMethod1", "attackMethod2", "attackMethod3", "attackMethod4"};
    // With an empty table the loop below would pass without checking anything.
    ASSERT_FALSE(RoleDescLib::roleDescs.empty());
    for (const auto& [id, role] : RoleDescLib::roleDescs) {
        SCOPED_TRACE(role.keyName);
        expectSounds(role);
        if (role.isPlayerRole()) {
            for (int suit = 0; suit < EntityDescribe::kVariants; ++suit) {
                expectAnimations(role, fighter, suit);
                // The moves go in one by one, because a total over all of them would hide a move
                // that fires nothing.
                for (const char* move : moves) EXPECT_GT(expectAnimations(role, {move}, suit), 0) << move;
            }
        } else if (const bool isRageForm = role.maxCombo == 0; isRageForm) {
            // A role without a combo needs only the animation of its change, and that has to fire
            // a skill.
            EXPECT_GT(expectAnimations(role, {"changeMethod1"}), 0);
        } else {
            expectAnimations(role, fighter);
            // An explosive role is checked by its attack method, any other by its first normal
            // attack.
            EXPECT_GT(expectAnimations(role, {role.isExplosive ? "attackMethod1" : "normalAttack1"}), 0);
        }
    }
    for (const auto& [id, trap] : TrapDescLib::trapDescs) {
        expectSounds(trap);
        // The second "standing" only fills the place of "damaged" for a trap that does not
        // explode. The three together must fire at least one skill.
        EXPECT_GT(expectAnimations(trap, {"standing", "attackMethod1", trap.isExplosive ? "damaged" : "standing"}), 0);
    }
    for (const auto& [id, skill] : SkillLib::skillDescs) {
        for (const std::string& name : {skill.beginSnd, skill.flySnd, skill.bombSnd}) expectSound(name);
        // This relies on the order of the enum: types before Fly are not asked for these three
        // animations.
        if (skill.type >= SkillType::Fly) expectAnimations(skill, {"create", "flying", "bombing"});
    }
    for (const auto& [id, npc] : NpcDescLib::npcDescs) expectAnimations(npc, {"standing"});
    for (const auto& [stage, pet] : GodDescLib::godDescs) expectAnimations(pet, {"standing", "running"});
}

}  // namespace
}  // namespace kx
