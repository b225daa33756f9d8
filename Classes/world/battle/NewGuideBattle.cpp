/*
 * Runs the lesson as a chain of steps, each with its own hints on one node above the controls.
 * onTick watches what the role does and moves from walking to the attack; nextWave() holds back
 * the monsters until then and makes the move to the skills. nextStep() is the one place where
 * hints are drawn and buttons unlocked. The end of the battle sets the last step, after which
 * neither onTick nor nextWave() reacts.
 */
#include "world/battle/NewGuideBattle.h"

#include "core/player/RoleProfile.h"
#include "data/SysConfig.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "ui/kit/settings/NoticeLayer.h"
#include "world/view/RoleScenes.h"

namespace kx {
namespace {

constexpr int kStars = 3;
constexpr int kGoldShown = 10000;
/// The first wave comes when the role is this far from the right edge of the screen.
constexpr float kAmbushDistance = 400;
constexpr int kHintsDepth = 11;
constexpr const char* kHand = "shou-tb001.png";
constexpr Vec2 kBelowJoystickCentre{165, 90};

// Accepts null, because addHint can return it.
void glint(Node* node) {
    if (node) node->run(act::forever(act::sequence({act::fadeIn(1), act::fadeOut(1)})));
}

Sprite* addHint(Node& parent, const char* picture, Vec2 point, Vec2 anchor = kCentre) {
    Sprite* hint = parent.addChildAt(Sprite::fromSheet(picture), point);
    if (hint) hint->setAnchor(anchor);
    return hint;
}

/// The configured cards, in the version for the player's profession.
LocalRewards firstRewards() {
    LocalRewards rewards{kGoldShown, SysConfig::firstFallCard};
    for (std::string& id : rewards.itemIds) {
        // The last character of an id stands for the profession, as one digit: for profession 2,
        // an id ending in 0 ends in 2 instead. Empty ids are skipped, since back() needs a
        // character.
        if (!id.empty()) id.back() = static_cast<char>('0' + currentRole().profession);
    }
    return rewards;
}

}  // namespace

void NewGuideBattle::enterBattle() {
    BaseBattle::enterBattle();
    // The node must exist before nextStep(), which clears and fills it.
    hints_ = scene()->addChild(Node::create(), kHintsDepth);
    controls().setSkillBtnVisble(BattleControls::Buttons::None);
    nextStep();
    hud().showLeaveBattle(false);
    hud().showAutoFight(false);
    controls().HideRecoverInfo();
}

float NewGuideBattle::getRightSide() const {
    // Before the first wave the role is kept on the first screen, where the hints point.
    return currentWave() == 0 ? visibleSize().width : BasePveBattle::getRightSide();
}

// At most one branch runs in a tick. The first two move the lesson on; the attack and skill
// branches only hide the hints once the player has done what they show.
void NewGuideBattle::onTick(float dt) {
    BasePveBattle::onTick(dt);
    const RoleEntity& role = *localRole();
    if (step_ == Step::Move && role.state != RoleState::Standing) {
        // On a screen 960 wide this is reached at x = 560.
        nextStep();
    } else if (step_ == Step::WalkRight && role.x >= visibleSize().width - kAmbushDistance) {
        nextStep();
    } else if (step_ == Step::Attack && role.state == RoleState::Attack1) {
        setNewHandVisible(false);
    } else if (step_ == Step::Skill && role.state == RoleState::Skill1) {
        setNewHandVisible(false);
    }
}

// Requests for a wave are dropped until the attack step. The first one accepted finds
// currentWave() at 0 and brings the first wave; the next one moves on to the skills before its
// wave comes, and later requests are dropped again.
void NewGuideBattle::nextWave() {
    if (step_ != Step::Attack) return;
    if (currentWave() > 0) nextStep();
    BasePveBattle::nextWave();
}

void NewGuideBattle::nextStep() {
    // Relies on the order of the enumerators: a new step has to stand where it is to be taught.
    step_ = static_cast<Step>(static_cast<int>(step_) + 1);
    hints_->removeAllChildren();
    // The step before may have hidden the node, and new hints on it would stay unseen.
    setNewHandVisible(true);
    const Size screen = visibleSize();
    switch (step_) {
        case Step::Move:
            showHandOnJoystick();
            glint(addHint(*hints_, "xinshouyindao-wb001.png", {160, 175}));
            break;
        case Step::WalkRight:
            showTip("xinshouyindao-wb002.png", screen.at({0.5f, 0.65f}));
            glint(addHint(*hints_, "xinshouyindao-tb001.png", screen.at({0.86f, 0.35f}), {1, 0.5f}));
            break;
        case Step::Attack:
            controls().setSkillBtnVisble(BattleControls::Buttons::Attack);
            showTip("xinshouyindao-wb003.png", screen.at({0.85f, 0.35f}));
            showHandOnButton({screen.width - 115, 67});
            break;
        case Step::Skill:
            controls().setSkillBtnVisble(BattleControls::Buttons::All);
            showTip("xinshouyindao-wb004.png", screen.at({0.85f, 0.55f}));
            showHandOnButton({screen.width - 255, 62});
            break;
        default: break;
    }
}

void NewGuideBattle::showTip(const char* picture, Vec2 point) {
    // Steady: words that fade let the figures show through, as if they stood behind them.
    addHint(*hints_, picture, point);
}

void NewGuideBattle::showHandOnJoystick() {
    constexpr Vec2 kSwipe{80, 0};
    if (Sprite* hand = addHint(*hints_, kHand, kBelowJoystickCentre, {0.5f, 0})) {
        // Glides 80 to the right in one second, rests, and jumps back in no time, so that the loop
        // does not drift.
        hand->run(act::forever(act::sequence({act::moveBy(1, kSwipe), act::delay(1.5f), act::moveBy(0, -kSwipe)})));
    }
}

void NewGuideBattle::showHandOnButton(Vec2 point) {
    Sprite* hand = addHint(*hints_, kHand, point, {0.5f, 0});
    if (hand) hand->setFlippedY(true);  // It points down at the button.
    glint(hand);
}

void NewGuideBattle::setNewHandVisible(bool visible) {
    // Hides everything on the node, the tip and the arrow as well as the hand.
    hints_->setVisible(visible);
}

void NewGuideBattle::battleEnd() {
    // Calls the base of all battles directly, passing over the classes between, and then shows the
    // result from local data.
    BaseBattle::battleEnd();
    if (isWon_) {
        showKnockOut();
        const LocalRewards rewards = firstRewards();
        hud().showVictory(kStars, false, &rewards);
    } else {
        hud().showDefeat();
    }
    step_ = Step::Done;
    hints_->removeAllChildren();
    NoticeLayer::showed = true;  // A newcomer reaches the city without the notice board in the way.
}

void NewGuideBattle::leave() {
    SinglePveBattle::leave();
    // The hints hang on the scene, so they are taken off here. The node is null if the battle was
    // never entered.
    if (hints_) hints_->removeFromParent();
}

}  // namespace kx
