/*
 * Shows a combo's count at the right of the screen: a plate for the level, the number to its left
 * and a flash behind them. playHits must keep its order, because the number is placed by the
 * plate's width and the flash by the number's position. A new hit replaces the number and restarts
 * the plate's timing.
 */
#include "world/view/HitsEffect.h"

#include <fmt/format.h>

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "world/view/EffectManager.h"

namespace kx {
namespace {

using namespace act;

constexpr float kBaseline = 452;
constexpr float kHoldSeconds = 3;
constexpr float kEntrySeconds = 0.1f;
constexpr float kLeavingSeconds = 0.2f;
constexpr float kShakeSeconds = 0.033f;
constexpr int kDigitOverlap = -10;
/// Clear of the screen's right edge, with room for the shake.
constexpr float kEdgeMargin = 16;
enum Depth { kFlashZ = 10, kPlateZ = 20, kNumberZ = 30, kWhiteNumberZ = 40 };

}  // namespace

void HitsEffect::playHits(int count) {
    const int level = comboLevel(count);
    showPlate(level);
    showNumber(count, level);
    addChildAt(EffectManager::getInstance().getAnimEffect(fmt::format("hitsnumef{}", level), 1), number_->position(),
               kFlashZ);
}

void HitsEffect::showPlate(int level) {
    // The plate is rebuilt and slides in when the level changes; at the same level it stays at
    // rest and starts its wait again.
    const bool slidesIn = std::exchange(shownLevel_, level) != level;
    if (slidesIn) {
        removeChild(plate_);
        plate_ = addChild(make<Sprite>(SpriteFrame::named(fmt::format("hits{}-wb.png", level))), kPlateZ);
    }
    const Vec2 slide{plate_->width(), 0};
    // On a screen 800 wide, a plate 100 wide is centred at 734.
    const Vec2 rest{visibleSize().width - kEdgeMargin - plate_->width() / 2, kBaseline + plate_->height() / 2};
    // Otherwise the earlier sequence would still carry the plate off.
    plate_->stopAllActions();
    plate_->setPosition(slidesIn ? rest + slide : rest);
    // Leaves after 0.1 + 3 x 0.033 + 2.9, about 3.1 s, which is when the number, after 0.1 + 3,
    // begins to fade.
    plate_->run(
        sequence({moveTo(kEntrySeconds, rest), moveBy(kShakeSeconds, {4, 0}), moveBy(kShakeSeconds, {-4, 0}),
                  moveBy(kShakeSeconds, {4, 0}), delay(kHoldSeconds - kEntrySeconds), moveBy(kLeavingSeconds, slide)}));
}

void HitsEffect::showNumber(int count, int level) {
    const auto popUp = [&](std::string_view suffix, int z) {
        Sprite* digits = EffectManager::getImageNumber(count, fmt::format("hits{}-%c{}.png", level, suffix), "%d", true,
                                                       kDigitOverlap);
        digits->setScale(0.3f);
        digits->run(scaleTo(kEntrySeconds, 1.2f));
        const Vec2 place{visibleSize().width - kEdgeMargin - plate_->width() - digits->width() / 2,
                         kBaseline + digits->height() / 2};
        return addChildAt(digits, place, z);
    };
    removeChild(number_);
    removeChild(whiteNumber_);
    number_ = popUp("", kNumberZ);
    // Above level 1 a copy in the "w" digits covers the entry; after 0.1 s it hides and the normal
    // number shows.
    if (level > 1) {
        whiteNumber_ = popUp("w", kWhiteNumberZ);
        whiteNumber_->run(sequence({delay(kEntrySeconds), hide()}));
        number_->setVisible(false);
    }
    // The number leaves with its plate: a combo that has ended does not stay on screen.
    number_->run(sequence({delay(kEntrySeconds), show(), delay(kHoldSeconds), fadeOut(kLeavingSeconds), hide()}));
}

}  // namespace kx
