/*
 * Turns battle events into the two top corners of the HUD. Health and mana arrive as
 * notifications: onHealth and onMana pick a bar from the event's "role" and act on its "mode", and
 * a Start on a health bar goes on to introduce, which fills in portrait, level and name. Buffs
 * take another path: bufferHandle chooses which row follows a role, and onTick redraws both rows.
 * The right corner has one place for an enemy. Once showRivalPanel has given it to a boss or an
 * opponent, isRivalShown_ stays true for the life of the object and lesser monsters are turned
 * away.
 */
#include "ui/missions/fight/FighterPanels.h"

#include <fmt/format.h>

#include "core/net/ResponseData.h"
#include "core/player/RoleProfile.h"
#include "data/JsonUtil.h"
#include "data/MonsterTables.h"
#include "data/RoleTables.h"
#include "ui/kit/Indicators.h"
#include "ui/missions/fight/FlashBloodBar.h"
#include "world/combat/Buff.h"
#include "world/entity/HudBars.h"
#include "world/entity/RoleEntity.h"
#include "world/view/DigitNumber.h"

namespace kx {
namespace {

using HudBars::Bar;
using HudBars::Mode;
using JsonUtil::getIntValue;

constexpr const char* kBossPanel = "Panel_581_0_0";
constexpr const char* kOpponentPanel = "Panel_581_0_0_0";
constexpr const char* kElitePanel = "FR_Badguy_Panel";

/// A buff blinks through its last two seconds.
uint8_t buffOpacity(int remainingTicks) {
    // Counted in ticks, 30 to the second. A negative remainder never blinks.
    constexpr int kBlinksFrom = 60;
    constexpr int kPeriod = 15;
    const bool isSteady = remainingTicks > kBlinksFrom || remainingTicks < 0;
    // The opacity falls within each period as the ticks run down: 59 gives 14 * 255 / 15 = 238,
    // and 45 gives 0, after which 44 starts again at 238.
    return isSteady ? 255 : static_cast<uint8_t>(remainingTicks % kPeriod * 255 / kPeriod);
}

/// The layout's widget of that name marks the bar's place, and hides it with its panel.
template <class Gauge>
Gauge* mount(ui::Layout& layout, std::string_view placeName, Gauge* gauge) {
    // A layout without the named widget gets the gauge on its root, so the caller still has a
    // usable pointer, but the gauge then no longer hides with its panel.
    ui::Widget* place = layout.find(placeName);
    return (place ? place : &layout)->addChild(gauge);
}

// Starts hidden, and onMana reveals it at the first event for its owner, so a fighter who sends no
// mana events shows no bar.
BloodBar* manaBar() {
    BloodBar* bar = BloodBar::create();
    bar->LoadTextureBar("playermagicblack.png", "playermagic1.png");
    bar->setVisible(false);
    return bar;
}

}  // namespace

DigitNumber* addDigitsTo(ui::Layout& layout, std::string_view labelName) {
    DigitNumber* digits = mount(layout, labelName, DigitNumber::create("level-number%c.png"));
    // Anchored at the middle of the left edge, so longer numbers grow to the right.
    digits->setAnchor({0, 0.5f});
    return digits;
}

BuffIcons::BuffIcons(ui::Layout& layout, std::string_view prefix) {
    // Widgets are numbered from 1: the prefix "FL" looks up FL_Buff_1 with FL_Buff_Effect_1, and
    // so on up to 4. The increment sits in the second lookup so that both names of a slot share a
    // number.
    for (int number = 1; Slot & slot : slots_) {
        slot.icon = layout.find(fmt::format("{}_Buff_{}", prefix, number));
        slot.arrow = layout.find(fmt::format("{}_Buff_Effect_{}", prefix, number++));
    }
    // No role is followed yet, so this hides the icons the layout shows by default.
    refresh();
}

BuffIcons::~BuffIcons() = default;

// Only stores the role; the icons change at the next refresh. Null empties the row.
void BuffIcons::follow(RoleEntity* role) {
    role_ = role;
}

void BuffIcons::refresh() {
    // Done before the buffs are read, so the slots of a fallen role are cleared in this same call.
    // A role dropped here comes back only through another follow.
    if (role_ && (role_->getHp() < 1 || !role_->buff)) role_ = nullptr;
    std::span<const Buff::ShownBuff> buffs;
    if (role_) buffs = role_->buff->showBuff();
    // Keeps the tail of the list: of six buffs, the last four fill the slots, and the third goes
    // into slot 0.
    buffs = buffs.last(std::min(buffs.size(), slots_.size()));

    for (size_t index = 0; index < slots_.size(); ++index) {
        const auto [icon, arrow] = slots_[index];
        if (!icon || !arrow) continue;
        icon->setVisible(index < buffs.size());
        if (index >= buffs.size()) continue;
        const Buff::ShownBuff& buff = buffs[index];
        const BuffDescribe* look = BuffDescLib::getBuffDesc(static_cast<int>(buff.kind));
        if (!look) continue;
        icon->setPicture(look->pic);
        icon->setOpacity(buffOpacity(buff.remaining));
        arrow->setPicture(buff.trend == Buff::Trend::Cut ? "bf_jiantou2.png" : "bf_jiantou1.png");
        // Copied from the icon so that the two blink in step.
        arrow->setOpacity(icon->opacity());
        arrow->setVisible(buff.trend != Buff::Trend::None);
    }
}

FighterPanels::FighterPanels(ui::Layout& left, ui::Layout& right)
    : left_(left), right_(right), playerBuffs_(left, "FL"), enemyBuffs_(right, "FR") {
    using Type = FlashBloodBar::Type;
    // The order is a contract with the events: onHealth uses "role" less one as the index, so a
    // role of 2 reaches the bossHealth bar. The opponent takes the player's look and direction.
    health_ = {mount(left, "playerHealth", FlashBloodBar::create(Type::Player)),
               mount(right, "bossHealth", FlashBloodBar::create(Type::Boss)),
               mount(right, "eliteHealth", FlashBloodBar::create(Type::Elite)),
               mount(right, "opponentHealth", FlashBloodBar::create(Type::Player))};
    // Set on all four bars, so whichever trail reaches the end of a bar hides the lesser monster's
    // panel. While a rival is shown the call changes nothing.
    for (FlashBloodBar* bar : health_) bar->onTrailAtBarEnd = [this] { setVisibleBadGuy(false); };
    playerMana_ = mount(left, "playerMana", manaBar());
    opponentMana_ = mount(right, "opponentMana", manaBar());
    bossLevel_ = addDigitsTo(right, "bossLevel");
    opponentLevel_ = addDigitsTo(right, "opponentLevel");
    addDigitsTo(left, "playerLevel")->setNumber(currentRole().level());
    left.setText("Label_52906", currentRole().roleName);

    // Added last, when the bars the handlers dereference already exist. The handlers capture this;
    // observers_ is the last member declared, so it is destroyed before the others.
    observers_.add("PostReduceBlood", [this](const ResponseData& event) { onHealth(event); });
    observers_.add("PostReduceMagic", [this](const ResponseData& event) { onMana(event); });
}

void FighterPanels::onHealth(const ResponseData& event) {
    const int index = getIntValue(event.data, "role") - 1;
    // Unknown roles are dropped here, before the index reaches the array.
    if (!event.ok() || index < 0 || index >= std::ssize(health_)) return;
    // Runs before the bar is touched, so a Set to full health can hide the panel again through
    // onTrailAtBarEnd. With a rival in place, the monster's event is dropped whole.
    if (static_cast<Bar>(index + 1) == Bar::Monster && !setVisibleBadGuy(true)) return;

    FlashBloodBar& bar = *health_[index];
    const float number = JsonUtil::getFloatValue(event.data, "number");
    switch (static_cast<Mode>(getIntValue(event.data, "mode"))) {
        case Mode::Set: return bar.SetValue(number);
        case Mode::MoveTo: return bar.GotoValue(number);
        case Mode::Start:
            // Stores the maximum and the number of bars without redrawing; the bar shows them at
            // the next Set or MoveTo.
            bar.SetMaxValue(number);
            bar.SetMaxBloodBarNum(getIntValue(event.data, "bloodNum"));
            return introduce(event);
    }
}

void FighterPanels::introduce(const ResponseData& event) {
    // An unknown id leaves the old portrait in place, while level, name and panel are still
    // updated.
    const RoleDescribe* role = RoleDescLib::getRoleDesc(getIntValue(event.data, "headid"));
    const auto showHead = [role](ui::Layout& layout, std::string_view name) {
        if (role) layout.setPicture(name, role->keyName + "-head1.png");
    };
    const int level = getIntValue(event.data, "showLevel");
    switch (static_cast<Bar>(getIntValue(event.data, "role"))) {
        case Bar::Player: return showHead(left_, "HeroImage");
        case Bar::Monster: return showHead(right_, "FR_Badguy_Head");
        case Bar::Boss:
            bossLevel_->setNumber(level);
            showHead(right_, "ImageView_1266");
            return showRivalPanel(kBossPanel, event);
        case Bar::Opponent:
            opponentLevel_->setNumber(level);
            showHead(right_, "ImageView_1266_0");
            return showRivalPanel(kOpponentPanel, event);
    }
}

void FighterPanels::showRivalPanel(std::string_view panelName, const ResponseData& event) {
    right_.setText("Label_52906_0", JsonUtil::getStringValue(event.data, "name"));
    right_.show("Label_52906_0");
    right_.show(panelName);
    right_.hide(kElitePanel);
    // isEnemyShown_ is set too, or onTick would empty the rival's buff row.
    isRivalShown_ = isEnemyShown_ = true;
}

void FighterPanels::onMana(const ResponseData& event) {
    const auto owner = static_cast<Bar>(getIntValue(event.data, "role"));
    // Only these two have a mana bar.
    if (!event.ok() || (owner != Bar::Player && owner != Bar::Opponent)) return;
    BloodBar& bar = owner == Bar::Player ? *playerMana_ : *opponentMana_;
    bar.setVisible(true);
    const float number = JsonUtil::getFloatValue(event.data, "number");
    switch (static_cast<Mode>(getIntValue(event.data, "mode"))) {
        case Mode::Set: return bar.SetValue(number);
        case Mode::MoveTo: return bar.GotoValue(number);
        case Mode::Start: return bar.SetMaxValue(number);
    }
}

bool FighterPanels::setVisibleBadGuy(bool shown) {
    // False also tells onHealth to ignore the monster's event.
    if (isRivalShown_) return false;
    right_.show(kElitePanel, shown);
    isEnemyShown_ = shown;
    return true;
}

void FighterPanels::bufferHandle(RoleEntity& role) {
    constexpr Vec2 kBelowEliteBar{68, 30};
    const RoleType type = role.getRoleType();
    if (type == RoleType::OwnPlayer) return playerBuffs_.follow(&role);
    const bool isLesser = type == RoleType::Monster || type == RoleType::Elite;
    if (type == RoleType::Trap || (isLesser && isRivalShown_)) return;
    // Set on each call, because the row is shared: a boss that follows an elite has to move it
    // back to the origin.
    if (ui::Widget* row = right_.find("FR_Buff_Panel")) row->setPosition(isLesser ? kBelowEliteBar : Vec2{});
    enemyBuffs_.follow(&role);
}

void FighterPanels::onTick() {
    // Comes before the refresh, so the row empties in the same tick in which the enemy's panel is
    // seen to be hidden.
    if (!isEnemyShown_) enemyBuffs_.follow(nullptr);
    playerBuffs_.refresh();
    enemyBuffs_.refresh();
}

}  // namespace kx
