// A skill object's figure. An attached one rides on the entity it follows.
#pragma once

#include "world/render/BaseRender.h"

namespace kx {

class SkillRender : public BaseRender {
public:
    static SkillRender* create() { return make<SkillRender>(); }
    using BaseRender::BaseRender;

protected:
    void updateAnime() override;
};

}  // namespace kx
