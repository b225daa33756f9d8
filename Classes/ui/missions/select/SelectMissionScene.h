// The scene in which a mission is chosen. `SceneManager::enterSelectMissionScene` is the way in.
#pragma once

#include "engine/scene/Layer.h"

namespace kx {

class SelectMissionLayer;

class SelectMissionScene : public Scene {
public:
    static SelectMissionScene* create() { return make<SelectMissionScene>(); }
    bool init() override;

    SelectMissionLayer* missionLayer() const { return layer_; }
    void GotoSweepingLayer(int area, int difficulty, int count);

private:
    Ref<SelectMissionLayer> layer_;
};

}  // namespace kx
