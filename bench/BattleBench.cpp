// A hero who fights a crowd by itself. Nobody falls, so the crowd keeps its size.
#include <benchmark/benchmark.h>

#include "bench/Brief.h"
#include "bench/TextureBytes.h"
#include "data/MissionTables.h"
#include "tests/support/BattleRig.h"
#include "tests/support/GlWindow.h"
#include "world/entity/MonsterEntity.h"

namespace {

using namespace kx;
using support::BattleRig;

constexpr int kMission = 1001020;
// Twice this still fits a 32-bit int.
constexpr int kEndlessHp = 1000000000;

void makeTough(RoleEntity& role) {
    role.hp = role.baseHp = role.property->prop.blood = kEndlessHp;
}

void gatherCrowd(int size) {
    BasePveBattle& battle = BattleRig::battle();
    const std::vector<MonsterDesc>& kinds = battle.pveDesc().waves[1].monsters;
    // The first wave counts towards the size: if it has 4 monsters, a size of 30 adds 26 of the
    // second wave's kinds. The mission must have that second wave, with at least one monster in
    // it, or the remainder below divides by zero.
    for (int index = static_cast<int>(battle.pveDesc().waves[0].monsters.size()); index < size; ++index) {
        MonsterDesc placement = kinds[index % kinds.size()];
        // Scattered by remainders, so the crowd is placed alike in every run: x from 300 to 1199,
        // y from 40 to 219. Index 29 stands at (473, 137).
        placement.posX = static_cast<float>(300 + index * 37 % 900);
        placement.posY = static_cast<float>(40 + index * 53 % 180);
        battle.addMonster(placement, Camp::Monsters, true, 0);
    }
    BattleRig::tick();
    for (BaseEntity* entity : battle.entities()) {
        if (RoleEntity* role = asRole(entity)) makeTough(*role);
    }
    BattleRig::hero().setAutoFight(true);
}

void tick(benchmark::State& state) {
    const BattleRig rig;
    BattleRig::load(kMission, GameType::SinglePve, {BattleRig::champion(1)});
    BattleRig::enter();
    gatherCrowd(static_cast<int>(state.range(0)));
    // Ten seconds of world time go by untimed first.
    BattleRig::tick(bench::warmUp(10 * kTicksPerSecond));
    for (auto _ : state) BattleRig::tick();
    // World seconds played per second of measured time: 3000 ticks, at 30 to the second, done in 2
    // s would give 50.
    state.counters["x_real_time"] = {1.0 / kTicksPerSecond, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(tick)->Name("Battle/tick")->Arg(30)->Arg(120)->Unit(benchmark::kMicrosecond);

/// Frames at 60 a second, each with its share of the ticks, its effects, the HUD and the controls.
void playFrames(benchmark::State& state, const std::function<void()>& oneFrame) {
    const BattleRig rig;
    BattleRig::load(kMission, GameType::SinglePve, {BattleRig::champion(1)});
    BattleRig::enterOnStage();
    gatherCrowd(static_cast<int>(state.range(0)));
    for (int frame = bench::warmUp(600); frame > 0; --frame) oneFrame();
    for (auto _ : state) oneFrame();
}

/// Up to the GL calls.
void frame(benchmark::State& state) {
    playFrames(state, [] { BattleRig::frame(1.0f / 60, Painting::WithoutRasterising); });
}
BENCHMARK(frame)->Name("Battle/frame")->Arg(30)->Unit(benchmark::kMicrosecond);

void wholeFrame(benchmark::State& state) {
    // Declared outside playFrames, so the window is there before the rig is made and until after
    // it is gone.
    const support::GlWindow window;
    playFrames(state, [] {
        Director::instance().frame(1.0f / 60);
        // Inside the timed part, so the wait for the drawing is counted too.
        support::GlWindow::finish();
    });
    bench::countTextureBytes(state);
}
BENCHMARK(wholeFrame)->Name("Battle/frame_rasterised")->Arg(30)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
