// The panel that sets a card or piece beside what it would become, and evolves it.
#pragma once

#include "ui/growth/develop/GrowthPanel.h"

namespace kx {

class CardSprite;
struct ResponseData;

/// Closing it brings the detail popup of the same number back.
class EvolutionDetailInfo : public GrowthPanel {
public:
    static EvolutionDetailInfo* create() { return make<EvolutionDetailInfo>(); }
    EvolutionDetailInfo();
    ~EvolutionDetailInfo() override;
    bool init() override;
    void onEnter() override;

    /// When the record or either description is missing, nothing is filled and nothing can be sent.
    void SetInfor(int number, GrowableKind kind);

private:
    void goBack();
    void evolve();
    void NetWorkCall(const ResponseData& reply);

    // The show, step by step.
    void SetEvolutionEffectAni();
    void SetEvolutionEffectAni1();
    void setEvolutionChangeAni();
    void SetEvolutionEffectAni2();
    void SetEvolutionEffectAni3();
    void ShowStar();

    GrowableLook current_;
    GrowableLook evolved_;
    Ref<Node> stage_;
    Ref<CardSprite> currentFace_;
    Ref<CardSprite> evolvedFace_;
    Ref<CardSprite> showFace_;
    Ref<ui::Widget> showName_;
    Ref<Node> dimLayer_;
};

}  // namespace kx
