// The card draw window: one draw for gold, one for diamonds, or ten.
#pragma once

#include "ui/growth/draw/DrawRules.h"
#include "ui/kit/UITemplat.h"

namespace kx {

struct ResponseData;

class SkillCard : public UITemplat {
public:
    static SkillCard* create() { return make<SkillCard>(); }
    bool init() override;
    void onEnter() override;
    int changeLayerName() override { return LayerId::CardDraw; }

private:
    void menuJBOnce() { requestDraw(DrawType::Coin); }
    void menuJZOnce() { requestDraw(DrawType::Diamond); }
    void menuJZTen();
    /// Brings the prices, the countdowns and the sparkles up to date.
    void makeView();
    static void ParticleEffectCard(Node& orbit);
    void NetWorkCallBack(const ResponseData& reply);
};

}  // namespace kx
