// The effects made of single sheet frames: numbers in digit pictures, and the marks that float up from a fight.
#include <cmath>

#include "data/TextManager.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/VisualRandom.h"
#include "world/view/EffectManager.h"
#include "world/view/SceneActions.h"

namespace kx {
namespace {

using namespace act;

constexpr float kTick = 0.033f;
/// Outlined digits read as one number only when they overlap a little.
constexpr int kOverlap = -7;

// A row of one sprite per character that grows its own size as it goes, so that callers can place
// it as a single picture. Characters without a sheet frame are left out of the row.
class DigitRow : public Sprite {
public:
    DigitRow(std::string text, std::string_view frameFormat, int spacing) : text_(std::move(text)) {
        // A format without "%c" gives the format's length here, so the character is appended
        // instead of replace throwing. With it, '7' in "%cdamage-num.png" gives "7damage-num.png".
        const size_t slot = std::min(frameFormat.find("%c"), frameFormat.size());
        Size extent;
        for (const char character : text_) {
            Sprite* digit = addChild(Sprite::fromSheet(std::string(frameFormat).replace(slot, 2, 1, character)));
            if (!digit) continue;
            // Counting children, not characters, spares the first digit found a gap. Two digits 20
            // wide with a spacing of -7: the first is centred at 10, the width goes to 20, then
            // 13, the second is centred at 23 and the row ends 33 wide.
            if (children().size() > 1) extent.width += gap(spacing, digit->height());
            digit->setX(extent.width + digit->width() / 2);
            extent = {extent.width + digit->width(), std::max(extent.height, digit->height())};
            softAssert(extent.width >= 0, "RichLabel's offset is too small");
        }
        // A second pass, because the row's height is known only after the last digit.
        for (const auto& digit : children()) digit->setY(extent.height / 2);
        setSize(extent);
    }

    std::string displayedText() const override { return text_; }

private:
    static float gap(int spacing, float digitHeight) {
        // A glyph's side bearings take about a sixteenth of its height on each side.
        constexpr float kBlankShare = 0.12f;
        // kSnugDigits is the smallest int, a marker and not a distance, so it must be caught
        // before the conversion. Digits 50 high then get a gap of -6.
        return spacing == EffectManager::kSnugDigits ? -std::round(kBlankShare * digitHeight)
                                                     : static_cast<float>(spacing);
    }

    std::string text_;
};

Sprite* digitRow(std::string text, std::string_view frameFormat, bool cascadeOpacity, int spacing) {
    auto* row = make<DigitRow>(std::move(text), frameFormat, spacing);
    row->setCascadesOpacity(cascadeOpacity);
    return row;
}

/// Keeps the numbers of quick hits from covering each other.
Vec2 scattered(Vec2 point) {
    constexpr float kScatter = 50;
    return point + Vec2{VisualRandom::between(-kScatter, kScatter), VisualRandom::between(-kScatter, kScatter)};
}

Sprite* tightNumber(std::string text, std::string_view frameFormat) {
    return digitRow(std::move(text), frameFormat, true, kOverlap);
}

Sprite* fadingMark(std::string_view frameName) {
    Sprite* mark = make<Sprite>(SpriteFrame::named(frameName));
    mark->setCascadesOpacity(true);
    return mark;
}

// Two copies of the number share one spot. The flash, added last, shrinks from five times its size
// in 0.1 s and hides, just as the number below it appears, throbs and shakes for 0.2 s, then fades
// upwards. All of it takes about 0.4 s.
void addCriticalNumber(Node& container, int value) {
    Sprite* number = container.addChild(tightNumber(std::to_string(value), "%cdamage-num.png"));
    number->setVisible(false);
    number->setScale(1.1f);
    Action* throb = sequence({scaleTo(kTick, 1), scaleTo(kTick, 1.05f), scaleTo(kTick, 1), delay(0.1f)});
    number->run(sequence({delay(0.1f), show(), spawn({throb, ShakeAction::create(0.2f, 0.016f, 3)}),
                          spawn({fadeOut(0.1f), moveBy(0.1f, {0, 23})})}));

    Sprite* flash = container.addChild(tightNumber(std::to_string(value), "%cdamage-numw.png"));
    flash->setOpacity(70);
    flash->setScale(5);
    flash->run(sequence({spawn({scaleTo(0.1f, 1), fadeTo(0.1f, 255)}), hide()}));
}

// The number flies in from the lower left to the container's origin, swelling past full size,
// settles, and fades while rising 25 points, in under 0.4 s. The moveTo targets are relative to
// the container.
void addPlainNumber(Node& container, int value) {
    Sprite* number = container.addChildAt(tightNumber(std::to_string(value), "shanghai2-%c.png"), {-85, -35});
    number->setScale(0.75f);
    number->setOpacity(127);
    number->run(sequence({spawn({fadeTo(0.1f, 255), moveTo(0.1f, {0, 0}), scaleTo(0.1f, 1.05f)}), scaleTo(kTick, 1),
                          scaleTo(kTick, 1.02f), delay(0.1f),
                          spawn({fadeOut(0.1f), scaleTo(0.1f, 1.1f), moveTo(0.1f, {0, 25})})}));
}

}  // namespace

Action* EffectManager::removeEffect() {
    return removeSelf();
}

Sprite* EffectManager::getImageNumber(int value, std::string_view frameFormat, const char* numberFormat,
                                      bool cascadeOpacity, int spacing) {
    return digitRow(TextManager::intToStr(value, numberFormat), frameFormat, cascadeOpacity, spacing);
}

Sprite* EffectManager::getImageNumberCarryAdd(int value, std::string_view frameFormat, const char* numberFormat,
                                              bool cascadeOpacity, int spacing) {
    // A value of 25 in "%d" becomes "+25", so the sheet needs a frame for the plus sign too, or
    // the sign is left out.
    return digitRow("+" + TextManager::intToStr(value, numberFormat), frameFormat, cascadeOpacity, spacing);
}

Node* EffectManager::getHurtNum(int value, Vec2 point, bool critical) {
    constexpr Vec2 kCriticalLift{0, 55};
    Node* container = Node::create();
    container->setCascadesOpacity(true);
    container->setPosition(scattered(critical ? point + kCriticalLift : point));
    // The numbers do not remove themselves; the container takes them along after a second, so
    // their actions have to be shorter than that.
    container->run(sequence({delay(1), removeEffect()}));
    (critical ? addCriticalNumber : addPlainNumber)(*container, value);
    return container;
}

Node* EffectManager::getAddHPorMpNum(int value, Vec2 point, bool isMp) {
    Sprite* number =
        getImageNumberCarryAdd(value, isMp ? "jialannum_%c.png" : "jiaxuenum_%c.png", "%d", true, kOverlap);
    number->setPosition(scattered(point));
    number->run(sequence({scaleTo(0.2f, 0.85f), spawn({moveBy(0.2f, {0, 50}), fadeOut(0.2f)}), removeEffect()}));
    return number;
}

Sprite* EffectManager::getDodgeEffect() {
    Sprite* mark = fadingMark("shanbi.png");
    mark->run(sequence({easeOut(moveBy(1.0f / 6, {-4, 0}), 0.5f),
                        spawn({fadeOut(1.0f / 3), moveBy(1.0f / 3, {-110, 0})}), removeEffect()}));
    return mark;
}

Sprite* EffectManager::getStormHitEffect() {
    Sprite* mark = fadingMark("baoji.png");
    mark->setScale(1.5f);
    mark->setOpacity(128);
    // Shrinks past its normal size to 0.9, bounces to 1.1 and settles at 1 before it fades.
    mark->run(sequence({spawn({scaleTo(1.0f / 6, 0.9f), fadeTo(1.0f / 6, 255)}), scaleTo(1.0f / 15, 1.1f),
                        scaleTo(1.0f / 15, 1), fadeOut(1.0f / 6), removeEffect()}));
    return mark;
}

}  // namespace kx
