/*
 * Lays out the joystick and the buttons of a battle and passes news from the battle on to the
 * slots. `beginInit` builds everything from the local player's fighter, and the other calls find
 * null pointers or an empty list until then. Each button carries one command, and pressing it
 * records that command with the battle's current frame. In the other direction, the battle reports
 * mana, rage, cool-downs and potions, and each report goes to the slot concerned. The potion guide
 * stops the battle, and a tap on the potion sets it going again.
 */
#include "world/control/BattleControlLayer.h"

#include <fmt/format.h>

#include "core/player/RoleProfile.h"
#include "data/SysConfig.h"
#include "data/TextManager.h"
#include "engine/action/Actions.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "ui/kit/guide/NewguideLayer.h"
#include "world/battle/BaseBattle.h"
#include "world/combat/FighterInfo.h"
#include "world/control/BattleButtons.h"
#include "world/control/Joystick.h"
#include "world/entity/PlayerEntity.h"
#include "world/view/RoleScenes.h"

namespace kx {
namespace {

// From the bottom right corner of the screen.
constexpr Vec2 kAttackPlace{-85, 65};
// The index is the skill slot, the same one that picks the card and the command.
constexpr Vec2 kSkillPlaces[PlayerEntity::kSkillSlots]{{-225, 60}, {-210, 182}, {-80, 196}, {-354, 60}};
constexpr Vec2 kRagePlace{-80, 320};
// From the bottom left one.
constexpr Vec2 kPotionPlace{360, 60};

constexpr int kPotionCommand = RoleCommand::Potion3;
constexpr int kPotionGuideTag = 252;
constexpr const char* kPotionGuideSeen = "MEDICINE_GUIDE";
constexpr int kOpenSlot = 0;
constexpr int kLockedSlot = -1;

// Gives nothing for an index past the end, so short tables need no special care. A negative index
// is not checked for and must not be passed.
std::optional<int> entryOf(const std::vector<int>& list, int index) {
    return index < std::ssize(list) ? std::optional(list[index]) : std::nullopt;
}

}  // namespace

std::string BattleControlLayer::GetSkillCdLabelValue(int slot) {
    // A rank other than 0 takes precedence over the level. A missing rank counts as 0 and a
    // missing level as 1, so a slot that is in neither table gives an empty text.
    if (const int rank = entryOf(SysConfig::cardGrooveOpen, slot).value_or(0); rank != 0)
        return tr(fmt::format("prime.prime_{}", rank));
    const int level = entryOf(SysConfig::cardGrooveLevel, slot).value_or(1);
    return level == 1 ? std::string() : std::to_string(level) + tr("cardDesc.cardDesc_5");
}

void BattleControlLayer::beginInit() {
    const PlayerEntity& player = *currentBattle()->localPlayer();
    fighter_ = player.fighter;
    addJoystick();

    // The places on the right are offsets from here: on a screen 960 wide, the attack button lands
    // at 875, 65.
    const Vec2 corner{visibleSize().width, 0};
    attack_ = addChildAt(makeButton("attack", fmt::format("normalAtt{}.png", player.roleId), RoleCommand::Attack),
                         corner + kAttackPlace);

    for (int slot = 0; slot < PlayerEntity::kSkillSlots; ++slot) {
        // A slot is added even without a card, so that the position in `skills_` always equals the
        // slot's number.
        SkillSlot* place = skills_.emplace_back(addChildAt(make<SkillSlot>(), corner + kSkillPlaces[slot]));
        place->setName(fmt::format("slot{}", slot));
        if (const CardDescribe* card = fighter_->battleCard(slot)) {
            const int command = RoleCommandUtil::getSkillCommandWithIndex(slot);
            place->hold(makeButton(fmt::format("skill{}", slot), card->icon1, command), card->cd);
        } else {
            explainEmptySlot(*place, slot);
        }
    }

    rage_ = addChildAt(make<RageSlot>(), corner + kRagePlace);
    if (const CardDescribe* card = fighter_->battleCard(FighterInfo::kRageSlot)) {
        rage_->hold(makeButton("rage", card->icon1, RoleCommand::Special1));
    } else {
        explainEmptySlot(*rage_, FighterInfo::kRageSlot);
    }

    potion_ = addChildAt(make<PotionSlot>(), kPotionPlace);
    // `hold` creates the count and the button that `setCount` changes, so it has to come first.
    potion_->hold(makeButton("potion0", "zhandou_tb002.png", kPotionCommand), SysConfig::potionCD);
    potion_->setCount(fighter_->potions);
}

ui::ControlButton* BattleControlLayer::makeButton(std::string name, std::string_view picture, int command) {
    auto* button =
        ui::ControlButton::create(picture, touchPriority() - 1, [this, command] { OnSkillClickCall(command); });
    button->setName(std::move(name));
    button->setTag(command);
    return button;
}

void BattleControlLayer::explainEmptySlot(ControlSlot& place, int slot) const {
    // A slot that is missing from the list, or in some other state, matches neither case and keeps
    // an empty ring.
    const auto state = entryOf(currentRole().skillSlots, slot);
    if (state == kLockedSlot) place.explain(GetSkillCdLabelValue(slot), tr("cardDesc.cardDesc_3"));
    if (state == kOpenSlot) place.explain(tr("equipAera.equipAera_2"));
}

SkillSlot* BattleControlLayer::skillAt(int slot) const {
    return slot >= 0 && slot < std::ssize(skills_) ? skills_[slot] : nullptr;
}

void BattleControlLayer::OnSkillClickCall(int command) {
    press(command, currentBattle()->frame());
    // The guide is found by its tag. Other buttons leave it in place, and the battle stays
    // stopped.
    if (Node* guide = childByTag(kPotionGuideTag); guide && command == kPotionCommand) {
        guide->removeFromParent();
        BaseGame::scene()->setSpeed(1);
    }
}

void BattleControlLayer::onTick() {
    for (SkillSlot* skill : skills_) skill->onTick();
    if (potion_) potion_->onTick();
}

void BattleControlLayer::showControls(bool shown) {
    setVisible(shown);
}

void BattleControlLayer::setSkillBtnVisble(Buttons revealed) {
    // The fighter is set in `beginInit`, so it tells whether the buttons exist.
    if (!fighter_) return;
    // The comparison relies on the order of the enum: the attack button also shows at every stage
    // above `Attack`. The potion is not affected.
    attack_->setVisible(revealed >= Buttons::Attack);
    for (SkillSlot* skill : skills_) skill->setVisible(revealed == Buttons::All);
    rage_->setVisible(revealed == Buttons::All);
}

void BattleControlLayer::MoveToDownAni(float seconds) {
    // One full screen height takes all the controls below the lower edge.
    run(act::moveBy(seconds, {0, -visibleSize().height}));
}

void BattleControlLayer::setSkillState(int slot, bool manaEnough) {
    if (SkillSlot* skill = skillAt(slot)) skill->showManaShort(!manaEnough);
}

void BattleControlLayer::ResetSkillCD(int slot, const CardDescribe& card) {
    // A cool-down of 45 ticks with half of it cut starts at 22, the fraction being dropped.
    if (SkillSlot* skill = skillAt(slot)) skill->remaining = std::trunc(static_cast<float>(card.cd) * coolDownFactor_);
}

void BattleControlLayer::setSkillReduce(float cut) {
    // `cut` is the whole reduction now in force, not an addition to the last one.
    const float oldFactor = std::exchange(coolDownFactor_, 1 - cut);
    for (int slot = 0; slot < std::ssize(skills_); ++slot) {
        const CardDescribe* card = fighter_->battleCard(slot);
        if (!card) continue;
        SkillSlot& skill = *skills_[slot];
        // The remaining time is first taken back to its uncut length and then cut anew. With 100
        // of 200 ticks left, a cut of 0.5 gives 50 of 100, so the gauge stays at the same height;
        // a later cut of 0 brings back 100 of 200. After a full cut the old time cannot be
        // recovered, and counts as 0.
        const float uncut = oldFactor > 0 ? std::trunc(skill.remaining / oldFactor) : 0;
        skill.remaining = std::trunc(uncut * coolDownFactor_);
        skill.total = static_cast<float>(card->cd) * coolDownFactor_;
    }
}

void BattleControlLayer::setAngerSkyValue(float rage) {
    // The fraction is dropped before the division, so with a maximum of 100 a rage of 99.9 shows
    // as 99 and does not light up yet.
    if (rage_ && SysConfig::Rage > 0) rage_->setPercent(std::trunc(rage) / static_cast<float>(SysConfig::Rage) * 100);
}

void BattleControlLayer::ReSetRecoverCD(int, float remaining, float total) {
    constexpr float kUnchanged = -1;
    if (!potion_) return;
    if (remaining != kUnchanged) potion_->remaining = remaining;
    if (total != kUnchanged) potion_->total = total;
    // This comes last, so that with no potions left it clears the time just set.
    potion_->setCount(fighter_->potions);
}

void BattleControlLayer::ResetCurRecoverNum(int potions) {
    if (potion_) potion_->setCount(potions);
}

void BattleControlLayer::HideRecoverInfo() {
    if (potion_) potion_->setVisible(false);
}

void BattleControlLayer::SetEatMedicineGuide() {
    if (!potion_ || !potion_->isShown() || fighter_->potions < 1 || Settings::getBool(kPotionGuideSeen)) return;
    // Noted before the guide is created, so a failed attempt is not repeated either.
    Settings::setBool(kPotionGuideSeen, true);
    NewguideLayer* guide = NewguideLayer::createNewguide(this, GuideMode::Battle);
    if (!guide) return;
    // Without this tag the tap on the potion would not find the guide, and the speed would stay at
    // 0.
    guide->setTag(kPotionGuideTag);
    BaseGame::scene()->setSpeed(0);
}

}  // namespace kx
