// The round buttons of a battle, with their gauges. Each one's own space starts at its centre.
#pragma once

#include "engine/scene/ProgressSprite.h"
#include "engine/ui/Widgets.h"

namespace kx {

class DigitNumber;

/// A ring with a label in it, and room for a button.
class ControlSlot : public Node {
public:
    bool init() override;
    /// Says why there is no button, in one line or two.
    void explain(std::string text, std::string secondLine = {});

protected:
    /// Adds a button on a card's icon, cut to the ring.
    void addCardButton(ui::ControlButton* button);
    Sprite* addPart(std::string_view frameName, int z);
    /// It fills from the bottom.
    ProgressSprite* addGauge(std::string_view frameName);

    ui::Label* label_ = nullptr;
};

/// A slot whose button has to cool down after use. It darkens, counts the seconds, and flashes when it is ready.
class CoolingSlot : public ControlSlot {
public:
    void onTick();

    /// Both are ticks.
    float remaining = 0;
    float total = 0;

protected:
    void addCoolDown();
    void update(float elapsedSeconds) override;
    virtual bool flashesWhenReady() const { return true; }

private:
    ProgressSprite* gauge_ = nullptr;
    Sprite* flash_ = nullptr;
    float shownRemaining_ = 0;
};

class SkillSlot : public CoolingSlot {
public:
    void hold(ui::ControlButton* button, int coolDownTicks);
    void showManaShort(bool isShort);

private:
    Sprite* cover_ = nullptr;
};

class RageSlot : public ControlSlot {
public:
    void hold(ui::ControlButton* button);
    /// Lights up at 100.
    void setPercent(float percent);

private:
    ProgressSprite* gauge_ = nullptr;
    Sprite* cover_ = nullptr;
    Sprite* fullMask_ = nullptr;
    Node* flames_ = nullptr;
};

class PotionSlot : public CoolingSlot {
public:
    void hold(ui::ControlButton* button, int coolDownTicks);
    /// With none left the button is disabled, and has nothing to cool down for.
    void setCount(int potions);

private:
    bool flashesWhenReady() const override { return button_->isTouchable(); }

    ui::ControlButton* button_ = nullptr;
    DigitNumber* count_ = nullptr;
};

}  // namespace kx
