// The frame in which a bag of 500 pieces opens, and the one in which it turns a page; each drawn and finished.
#include <benchmark/benchmark.h>
#include <json/value.h>

#include "bench/TextureBytes.h"
#include "core/player/BackpackManager.h"
#include "core/player/RoleProfile.h"
#include "tests/support/BattleRig.h"
#include "tests/support/GlWindow.h"
#include "ui/growth/bag/NewBackPackLayer.h"
#include "ui/kit/GameTheme.h"
#include "ui/kit/UserControl.h"

namespace kx {
namespace {

constexpr int kPieces = 500;
constexpr int kPages = kPieces / 20;

class FullBag {
public:
    FullBag() {
        const AutoreleasePool pool;
        applyTheme();
        UserControl::ShareUserControl().initialize();
        currentRole().profession = 1;
        Json::Value piece;
        for (int number = 1; number <= kPieces; ++number) {
            piece["id"] = "E1" + std::to_string(1 + number % 5) + '0' + std::to_string(1 + number % 8) + "0001";
            BackpackManager::getInstance().addEquip(EquipStruct::createWithJson(number, piece));
        }
        scene_ = Scene::create();
        Director::instance().showScene(scene_);
    }
    ~FullBag() { scene_->removeAllChildren(); }

    /// At full size at once, which is the dearest frame of its opening.
    void open() {
        scene_->removeAllChildren();
        Node* window = scene_->addChild(NewBackPackLayer::create());
        window->stopAllActions();
        window->setScale(1);
    }
    void frame() const {
        Director::instance().frame(1.0f / 60);
        window_.finish();
    }

private:
    support::GlWindow window_;
    support::BattleRig tables_;  // Loads them once for the whole program.
    Ref<Scene> scene_;
};

void openBag(benchmark::State& state) {
    FullBag bag;
    for (auto _ : state) {
        const AutoreleasePool pool;
        bag.open();
        bag.frame();
    }
    bench::countTextureBytes(state);
}

void turnPage(benchmark::State& state) {
    FullBag bag;
    bag.open();
    bag.frame();
    int page = 0;
    for (auto _ : state) {
        const AutoreleasePool pool;
        postNotification("SwitchBackPackPage", ++page % kPages);
        bag.frame();
    }
    bench::countTextureBytes(state);
}

/// What the other two are to be held against: drawing alone.
void standStill(benchmark::State& state) {
    FullBag bag;
    bag.open();
    bag.frame();
    for (auto _ : state) bag.frame();
    bench::countTextureBytes(state);
}

BENCHMARK(standStill)->Name("Backpack/still_500")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(openBag)->Name("Backpack/open_500")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(turnPage)->Name("Backpack/turn_page_500")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kx
