// A full street: the hero and 29 other players, all on screen, all with pets, and all walking.
#include <benchmark/benchmark.h>

#include "bench/Brief.h"
#include "bench/TextureBytes.h"
#include "tests/support/CityRig.h"
#include "tests/support/GlWindow.h"

namespace {

using namespace kx;
using support::CityRig;

constexpr int kFramesPerPoll = 300;

void poll(int others, int round) {
    std::vector<CityPacket> packets;
    for (int id = 1; id <= others; ++id) {
        const int row = 40 + (id * 53 + round * 31) % 180;
        CityPacket& packet = packets.emplace_back(
            CityRig::walker(id, {CityRig::moveTo({1000 - id * 7, row}), CityRig::moveTo({220 + id * 7, 260 - row})}));
        packet.x = 220 + id * 25;
        packet.spiritRank = 1 + id % 4;
        packet.titleId = id % 4;
        packet.fashionId = id / 3 % 3;
    }
    CityRig::receive(packets);
}

/// Frames at 60 a second, each with its share of the ticks and the packets, the HUD and the drawing.
void playFrames(benchmark::State& state, const std::function<void()>& oneFrame) {
    const CityRig rig;
    const int others = static_cast<int>(state.range(0)) - 1;
    CityRig::city().ownRole()->showPet(1);
    int frames = 0;
    const auto play = [&] {
        if (frames % kFramesPerPoll == 0) poll(others, frames / kFramesPerPoll);
        oneFrame();
        ++frames;
    };
    while (frames < bench::warmUp(kFramesPerPoll)) play();
    for (auto _ : state) play();
    state.counters["entities"] = static_cast<double>(CityRig::city().entities().size());
}

/// Up to the GL calls.
void frame(benchmark::State& state) {
    playFrames(state, [] { CityRig::frame(1.0f / 60, Painting::WithoutRasterising); });
}
BENCHMARK(frame)->Name("City/frame")->Arg(30)->Unit(benchmark::kMicrosecond);

void wholeFrame(benchmark::State& state) {
    const support::GlWindow window;
    playFrames(state, [] {
        Director::instance().frame(1.0f / 60);
        support::GlWindow::finish();
    });
    bench::countTextureBytes(state);
}
BENCHMARK(wholeFrame)->Name("City/frame_rasterised")->Arg(30)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
