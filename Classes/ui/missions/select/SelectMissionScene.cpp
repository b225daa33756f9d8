/*
 * Loads the backdrop and hangs the mission layer on it, then starts the music. Sweep windows later
 * join the same backdrop, found again by its tag.
 */
#include "ui/missions/select/SelectMissionScene.h"

#include "core/app/KASound.h"
#include "ui/missions/select/SelectMissionLayer.h"
#include "ui/missions/sweep/SweepingLayer.h"

namespace kx {
namespace {

constexpr int kBackdropTag = 123;

}  // namespace

bool SelectMissionScene::init() {
    Node* backdrop = addChild(ui::loadSceneFile("pics/scene/SelectMissionScene.json"), 0, kBackdropTag);
    if (!backdrop) return false;
    layer_ = backdrop->addChild(SelectMissionLayer::create());
    KASound::playMusicSound("bgm_login");
    return layer_ != nullptr;
}

void SelectMissionScene::GotoSweepingLayer(int area, int difficulty, int count) {
    Node* backdrop = childByTag(kBackdropTag);
    // If init() could not load the backdrop, nothing opens and no values are set.
    SweepingLayer* window = backdrop ? backdrop->addChild(SweepingLayer::create()) : nullptr;
    if (window) window->SetInfor(area, difficulty, count);
}

}  // namespace kx
