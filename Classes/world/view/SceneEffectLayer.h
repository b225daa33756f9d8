// The weather of a world: the particles that its background names, falling from the top edge.
#pragma once

#include "engine/scene/Layer.h"

namespace kx {

class SceneEffectLayer : public Layer {
public:
    static SceneEffectLayer* create() { return make<SceneEffectLayer>(); }

    /// Replaces the particles; false when this background has none.
    bool setInfo(int backgroundId);
};

}  // namespace kx
