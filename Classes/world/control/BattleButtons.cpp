/*
 * Builds the round slots of the battle screen and keeps their gauges, covers and counters up to
 * date. A slot starts as a ring with a label; then it either gets a button through `hold` or a
 * text through `explain`. Cooling runs on two clocks: `onTick` lowers the remaining time with the
 * battle, while `update` only redraws what has changed. `hold` creates the parts that the later
 * setters work on.
 */
#include "world/control/BattleButtons.h"

#include <fmt/format.h>

#include "data/SysConfig.h"
#include "engine/action/Actions.h"
#include "engine/scene/ClipNode.h"
#include "world/battle/GameType.h"
#include "world/view/DigitNumber.h"
#include "world/view/EffectManager.h"

namespace kx {
namespace {

// Parts with a higher value are drawn on top, so the label stays readable over the gauge and the
// cover.
enum Depth { kFlamesZ = -2, kRingZ = -1, kGaugeZ = 10, kCoverZ = 11, kLabelZ = 20, kCountZ = 1024 };
constexpr Size kButtonSize{82, 82};
constexpr float kFontSize = 20;
constexpr float kPotionScale = 0.7f;
constexpr const char* kDarkDisc = "skillicon-tbblack.png";

ui::Label* makeLabel() {
    ui::Label* label = ui::Label::create({}, kFontSize);
    label->setFont(SysConfig::defaulFont);
    label->setOutline(ui::palette::kInk);
    return label;
}

}  // namespace

bool ControlSlot::init() {
    addPart("skill-circle.png", kRingZ);
    label_ = addChild(makeLabel(), kLabelZ);
    return true;
}

void ControlSlot::explain(std::string text, std::string secondLine) {
    constexpr Color kGrey{166, 166, 166};
    constexpr float kRoom = 68;
    const auto write = [&](ui::Label* label, std::string words) {
        label->setText(std::move(words));
        label->setColor(kGrey);
        label->setMaxWidth(kRoom);
    };
    write(label_, std::move(text));
    if (secondLine.empty()) return;
    // The first line moves up by half its height and the second goes to the mirrored place: a
    // label 28 high puts them at 14 and -14.
    label_->setY(label_->height() / 2);
    write(addChildAt(makeLabel(), -label_->position(), kLabelZ), std::move(secondLine));
}

void ControlSlot::addCardButton(ui::ControlButton* button) {
    button->setSize(kButtonSize);
    ClipNode* window = addChild(ClipNode::create(Sprite::fromSheet("amazing-circle.png")));
    window->setAlphaThreshold(0);
    window->addChild(button);
    addPart("skillicon-tbshade.png", kGaugeZ);
}

Sprite* ControlSlot::addPart(std::string_view frameName, int z) {
    return addChild(make<Sprite>(SpriteFrame::named(frameName)), z);
}

ProgressSprite* ControlSlot::addGauge(std::string_view frameName) {
    auto* gauge = addChild(make<ProgressSprite>(SpriteFrame::named(frameName)), kGaugeZ);
    // The gauge grows from its bottom edge, and only in height; the rate of 0 keeps its full
    // width.
    gauge->setMidpoint({0.5f, 0});
    gauge->setChangeRate({0, 1});
    return gauge;
}

void CoolingSlot::addCoolDown() {
    gauge_ = addGauge(kDarkDisc);
    flash_ = addPart("skillicon-tbwhite.png", kGaugeZ);
    flash_->setVisible(false);
    scheduleUpdate();
}

void CoolingSlot::onTick() {
    // The time is in ticks, so this must run once per battle tick. It stops at 0, also when the
    // time has a fraction.
    remaining = std::max(remaining - 1, 0.0f);
}

void CoolingSlot::update(float) {
    // Both values start at 0, so a slot that was never used does not flash. Later the flash comes
    // only on the change to 0, not on each frame spent there.
    if (std::exchange(shownRemaining_, remaining) == remaining) return;
    // With 30 of 120 ticks left the dark disc covers 25 percent. A total of 0 would divide by
    // zero, so it shows none.
    gauge_->setPercent(total > 0 ? remaining / total * 100 : 0);
    label_->setText(remaining > 0 ? fmt::format("{:.1f}", remaining / kTicksPerSecond) : std::string());
    if (remaining <= 0 && flashesWhenReady())
        flash_->run(act::sequence({act::show(), act::fadeOut(0.1f), act::hide()}));
}

void SkillSlot::hold(ui::ControlButton* button, int coolDownTicks) {
    addCardButton(button);
    addCoolDown();
    total = static_cast<float>(coolDownTicks);
    cover_ = addPart(kDarkDisc, kCoverZ);
}

void SkillSlot::showManaShort(bool isShort) {
    // A slot without a card has no cover.
    if (cover_) cover_->setVisible(isShort);
}

void RageSlot::hold(ui::ControlButton* button) {
    addPart("nuqibutton1.png", kRingZ);
    addCardButton(button);
    fullMask_ = addPart("buttonmask2.png", 0);
    addPart("buttonmask1.png", 0);
    gauge_ = addGauge("nuqibutton2.png");
    flames_ = addChild(EffectManager::getInstance().getAnimEffect("nuqief1", 0), kFlamesZ);
    flames_->setName("rageFlames");
    cover_ = addPart(kDarkDisc, kCoverZ);
    // This needs all the parts above, so it comes last.
    setPercent(0);
}

void RageSlot::setPercent(float percent) {
    // The gauge stands for all the parts: without a button none of them exist.
    if (!gauge_) return;
    const bool isFull = percent >= 100;
    gauge_->setPercent(percent);
    cover_->setVisible(!isFull);
    fullMask_->setVisible(isFull);
    flames_->setVisible(isFull);
}

void PotionSlot::hold(ui::ControlButton* button, int coolDownTicks) {
    constexpr Vec2 kCountPlace{20, -30};
    addPart("skillicon-tbshade.png", kGaugeZ);
    addCoolDown();
    total = static_cast<float>(coolDownTicks);
    // Only the parts added so far shrink. The button and the count come after this loop and keep
    // their own sizes.
    for (const auto& part : children()) {
        if (part != label_) part->setScale(kPotionScale);
    }
    button_ = addChild(button);
    button_->setSize({58, 58});
    button_->setPressedPicture("zhandou_tb002_h.png");
    count_ = addChildAt(DigitNumber::create("level-number%c.png"), kCountPlace, kCountZ);
    count_->setName("potionCount");
}

void PotionSlot::setCount(int potions) {
    count_->setNumber(potions);
    button_->setEnabled(potions > 0);
    // Clearing the time after the button is disabled also means that no flash announces a potion
    // that is not there.
    if (potions < 1) remaining = 0;
}

}  // namespace kx
