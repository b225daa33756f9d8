// The flourish of a rise in power: a number that rolls up to the gain, rests and fades.
#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace kx {

class CellLabel;

/// The number of decimal digits; 0 below 1.
int GetMaxCell(int number);
/// What the roll shows at that count, one digit longer for each ten; nothing once it has reached the gain.
/// `noise` fills the low digits.
std::optional<int> rolledValue(int counter, int gain, int noise);

/// It removes itself when it is done, and does not outlast a change of scene.
class FightValueRoll : public Node {
public:
    static FightValueRoll* create(int gain, std::function<void()> done) {
        return make<FightValueRoll>(gain, std::move(done));
    }
    FightValueRoll(int gain, std::function<void()> done) : gain_(gain), done_(std::move(done)) {}
    bool init() override;
    void onExitStarted() override;

private:
    void numRollstep();
    void SetRollNumlabelText(int value);

    int gain_;
    std::function<void()> done_;
    CellLabel* digits_ = nullptr;
    int counter_ = 0;
};

}  // namespace kx
