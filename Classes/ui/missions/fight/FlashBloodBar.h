// A fighter's health bar. A hit drops it at once, flashes the lost part white, and leaves a red trail that shrinks.
#pragma once

#include <functional>

#include "engine/scene/ProgressSprite.h"

namespace kx {

class DigitNumber;

/// How a health value looks in a stack of bars.
struct BarStack {
    /// The bars that hold any health; a value on a boundary fills its bar.
    int begun = 0;
    /// Of the topmost of those.
    float percent = 0;

    static BarStack of(float value, float barSize);
    /// The colour of a bar, counted from the last to be lost: 1 to 7, after which 2 to 7 repeat.
    static int colourOf(int bar);
};

class FlashBloodBar : public Node {
public:
    /// The player's stands to the right of its position, and the other two to the left.
    enum class Type { Player = 1, Boss = 2, Elite = 3 };

    static FlashBloodBar* create(Type type) { return make<FlashBloodBar>(type); }
    explicit FlashBloodBar(Type type) : type_(type) {}
    bool init() override;

    void SetMaxValue(float maximum) { maximum_ = maximum; }
    /// Splits the maximum into that many bars; only a boss has more than one.
    void SetMaxBloodBarNum(int bars);
    /// At once, with no trail.
    void SetValue(float value);
    /// A hit or a heal.
    void GotoValue(float value);

    std::string displayedText() const override { return std::to_string(static_cast<int>(target_)); }
    void update(float elapsedSeconds) override;

    /// The trail has come to the end of a bar, as it has at full health and at none.
    std::function<void()> onTrailAtBarEnd;

private:
    ProgressSprite* addStrip(std::string_view frameName, int z);
    float barSize() const { return maximum_ / static_cast<float>(barCount_); }
    /// Where the value lies on the bar that holds the target.
    float percentOnTopBar(float value) const;
    void SetCurBloodProgress(const BarStack& stack);
    void SetCurProgressBloodNum(const BarStack& stack);
    void SetFinalDestCall() { trailEnd_ = target_; }
    void moveTrail(float value);

    Type type_;
    int barCount_ = 1;
    float maximum_ = 0;
    float target_ = 0;
    float trailValue_ = 0;
    float trailEnd_ = 0;
    ProgressSprite* lowerBar_ = nullptr;
    ProgressSprite* trail_ = nullptr;
    ProgressSprite* flash_ = nullptr;
    ProgressSprite* topBar_ = nullptr;
    Node* cross_ = nullptr;
    DigitNumber* barsLeft_ = nullptr;
};

}  // namespace kx
