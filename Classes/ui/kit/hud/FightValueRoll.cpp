/*
 * Shows a number that climbs to a gain, then fades. Once init() has built the digits and caption,
 * a timer raises the count by two per tick and asks rolledValue() what to show. When that returns
 * nothing, the exact gain is shown and fades, and the callback runs before the node removes
 * itself.
 */
#include "ui/kit/hud/FightValueRoll.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "engine/action/Actions.h"
#include "engine/base/VisualRandom.h"
#include "engine/text/CellLabel.h"
#include "engine/ui/ImageView.h"
#include "world/view/EffectManager.h"

namespace kx {

int GetMaxCell(int number) {
    return number < 1 ? 0 : static_cast<int>(std::to_string(number).size());
}

std::optional<int> rolledValue(int counter, int gain, int noise) {
    const int power = std::min(counter / 10, 9);
    // Below ten the count itself shows, held at a small gain: a gain of 5 stays at 5 until the
    // count is 10.
    if (power == 0) return std::min(counter, gain);
    const int period = 10 * power;
    const auto unit = static_cast<int64_t>(std::pow(10, power));
    // A count of 34 gives power 3, period 30 and unit 1000: 1 * 1000 * 4 plus noise below 1000, so
    // 4000 to 4999. At 98 the product alone is 8,000,000,000, past an int, so it is narrowed only
    // once known to be below the gain.
    const int64_t value = counter / period * unit * std::max(counter % period, 1) + noise % unit;
    return value < gain ? std::optional(static_cast<int>(value)) : std::nullopt;
}

bool FightValueRoll::init() {
    constexpr Size kCell{26, 38};
    constexpr float kEffectFrames = 55;
    digits_ = addChild(CellLabel::create("0", "pics/zhandouli-number.png", kCell, '0'), 1);
    if (!digits_) return false;
    digits_->setName("powerGain");
    // The cells are wider than their glyphs; drawn edge to edge, one number would read as several.
    constexpr float kGlyphWidth = 21;
    digits_->setAdvance(kGlyphWidth);
    digits_->setAnchor({0, 1});
    digits_->setCascadesOpacity(true);
    SetRollNumlabelText(0);

    ui::ImageView* caption = digits_->addChildAt(ui::ImageView::create("zhandouli-wb002.png"), {0, kCell.height / 2});
    caption->setAnchor({1, 0.5f});
    digits_->setPosition({(caption->width() - digits_->width()) / 2, 50 + kCell.height / 2});

    const float seconds = 1.6f + 0.1f * static_cast<float>(GetMaxCell(gain_));
    addChildAt(EffectManager::getInstance().getAnimEffect("zhanlizengqiang", 1, 2, 0, kEffectFrames / seconds),
               {0, 50});
    schedule("roll", 0.02f, [this] { numRollstep(); });
    return true;
}

void FightValueRoll::onExitStarted() {
    Node::onExitStarted();
    // The HUD redraws the badge when it comes back.
    setVisible(false);
}

void FightValueRoll::numRollstep() {
    counter_ += 2;
    const std::optional<int> value = rolledValue(counter_, gain_, VisualRandom::below(std::numeric_limits<int>::max()));
    SetRollNumlabelText(value.value_or(gain_));
    if (value) return;
    unschedule("roll");
    digits_->run(act::sequence({act::delay(0.8f), act::fadeOut(0.8f), act::call([this] {
                                    done_();
                                    removeFromParent();
                                })}));
}

void FightValueRoll::SetRollNumlabelText(int value) {
    // Padding to the gain's length keeps the width that init() centred: with a gain of 2500, 34
    // shows as 0034.
    digits_->setText(fmt::format("{:0{}}", value, std::max(GetMaxCell(gain_), 1)));
}

}  // namespace kx
