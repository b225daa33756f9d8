/*
 * Leads a new player through the guides, blocking touches everywhere but on the control of the
 * current step. Notifications and the saved id choose guideId_, and ClickGuide() then speaks,
 * begins the step at subStep_ or finishes, which starts the next guide. While a step is on,
 * update() looks for its control in the running scene each frame and has the pointer open a hole
 * there. "TouchPass", or the press itself, advances subStep_ and leads back to ClickGuide(). The
 * hints go the same way but leave active_ false, so they block nothing.
 */
#include "ui/kit/guide/NewguideLayer.h"

#include "core/net/KAAction.h"
#include "core/player/RoleProfile.h"
#include "core/player/TaskManager.h"
#include "data/TaskTables.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "ui/kit/TouchPriority.h"
#include "ui/kit/guide/GuidePointer.h"
#include "ui/kit/guide/GuideRules.h"
#include "ui/kit/guide/NewGuideConversionLayer.h"
#include "ui/kit/hud/MainLayer.h"
#include "world/city/BaseCity.h"

namespace kx {
namespace {

constexpr int kHintZ = 0;
constexpr int kGuideZ = 3000;

// What "ChangeGuideIndex" carries.
constexpr int kShowHasEnded = 103;
// This cue is no guide's id; GetGuideID() turns it into the guide for wearing a card.
constexpr int kFirstQuest = 10010;
constexpr int kGuidesStartedByCue[]{0, 1, 2, 3, 4, 10, 15, 16, 17, 18};

// What "RemoveOrHideOrShow" carries.
enum Order { kRemove = 0, kHide = 1, kHidePointer = 3 };

// The hints stop when the main quest reaches these.
constexpr int kFirstQuestWithoutHand = 10021;
constexpr int kFirstQuestWithoutArrow = 10031;

/// The bag is opened on its stones for a role that comes back to this guide.
constexpr int kInlayButtonStep = 2;
// Counted from 0, this is the closing of the window after the card is confirmed.
constexpr int kSilentWearCardStep = 4;

// How long a step may go without its control in view before the guide gives up, so that a missing
// control cannot lock the screen.
constexpr float kPatienceSeconds = 4;
constexpr float kOpenerSeconds = 0.5f;
constexpr int kFruitlessPresses = 3;
constexpr float kTapSeconds = 0.4f;
constexpr const char* kAfterPress = "afterPress";

template <class Range>
bool holds(const Range& range, int value) {
    return std::ranges::find(range, value) != std::end(range);
}

// The centre decides: a control half off the screen counts while its middle is on it and not
// clipped away.
bool isInView(const Node& node) {
    const Rect bounds = node.worldBounds();
    return !bounds.isEmpty() && Rect({}, visibleSize()).contains(bounds.centre()) && !node.isClippedAt(bounds.centre());
}

/// The topmost node in view that the names lead to, each anywhere below the one before.
const Node* findInView(const Node& root, std::string_view path) {
    const size_t slash = path.find('/');
    // From the last child to the first, because later ones are drawn on top. An invisible node
    // rules out everything below it.
    for (auto next = root.children().rbegin(); next != root.children().rend(); ++next) {
        const Node& child = **next;
        if (!child.isVisible()) continue;
        // For "slot1/slotButton", a node named "slot1" is searched for "slotButton", while any
        // other node is searched for the whole path. That lets a path leave out the nodes in
        // between.
        const bool named = child.name() == path.substr(0, slash);
        if (named && slash == std::string_view::npos) {
            if (isInView(child)) return &child;
        } else if (const Node* found = findInView(child, named ? path.substr(slash + 1) : path)) {
            return found;
        }
    }
    return nullptr;
}

/// How much lies hidden under that part of the screen, besides the control: the area of words, which counts four
/// times, and of other controls (whose pictures may show words). A panel that takes touches is no control.
float hiddenUnder(const Node& node, const Node& control, const Rect& area, const Node& guide) {
    constexpr float kWordsWeight = 4;
    constexpr float kLargestControl = 300;
    // The control and the whole overlay are left out, with everything below them, or the guide's
    // own arrow and words would count as hidden.
    if (&node == &control || &node == &guide || !node.isVisible()) return 0;
    const Rect overlap = node.worldBounds().intersection(area);
    const float covered = overlap.isEmpty() ? 0 : overlap.width * overlap.height;
    // An overlap of 20 by 10 with a label counts 800 instead of 200.
    if (dynamic_cast<const ui::Label*>(&node) || dynamic_cast<const TextLabel*>(&node)) return kWordsWeight * covered;
    const auto* widget = dynamic_cast<const ui::Widget*>(&node);
    const Size size = node.worldBounds().size();
    // A touchable widget longer than 300 on either side is taken for a panel and adds nothing
    // itself, but its children are still counted.
    const bool isControl = widget && widget->isTouchable() && std::max(size.width, size.height) <= kLargestControl;
    float hidden = isControl ? covered : 0;
    for (const auto& child : node.children()) hidden += hiddenUnder(*child, control, area, guide);
    return hidden;
}

// False when there is no main quest, which keeps the hints hidden then.
bool isMainQuestBefore(int quest) {
    const TaskList& tasks = TaskManager::getInstance().mainTasks;
    return !tasks.empty() && tasks.front().taskId < quest;
}

// The cue of the first quest also tells the server at once that the guide for wearing a card is
// due. A cue that is not listed gives None and so ends whatever guide is on.
int GetGuideID(int cue) {
    if (holds(kGuidesStartedByCue, cue)) return cue;
    if (cue != kFirstQuest) return GuideId::None;
    KAAction::sendGuideID(GuideId::WearCard);
    return GuideId::WearCard;
}

}  // namespace

NewguideLayer* NewguideLayer::createNewguide(Node* node, GuideMode mode) {
    auto* overlay = make<NewguideLayer>(mode);
    if (!overlay) return nullptr;
    // Added to its parent before start(), so the first step begins with the overlay already in the
    // tree.
    if (node) node->addChild(overlay);
    overlay->start();
    return overlay;
}

bool NewguideLayer::init() {
    setTouchPriority(TouchPriority::kGuide);
    setSwallowsTouches(true);
    pointer_ = addChild(GuidePointer::create());
    observe("ChangeGuideIndex", [this](int cue) { ChangeGuide(cue); });
    observe("TouchPass", [this] { HandleTouchEnd(); });
    observe("RemoveGuideConversion", [this] { RemoveConversionGuide(); });
    observe("RemoveOrHideOrShow", [this](int order) { RemoveOrHideOrShowGuildLayer(order); });
    scheduleUpdate();
    return pointer_ != nullptr;
}

// --- Which guide.

void NewguideLayer::start() {
    // A battle has just the potion guide and does not look at the saved id.
    if (mode_ == GuideMode::Battle) return switchTo(GuideId::Potion);
    int& saved = currentRole().guideId;
    // `saved` refers to the role's own field, so the role and the server both change from the
    // tutorial battle to wearing a card.
    if (saved == GuideId::TutorialBattle) KAAction::sendGuideID(saved = GuideId::WearCard);
    guideId_ = saved;
    // Skips the steps that open the bag and its stones. This is why start() does not use
    // switchTo(), which would set subStep_ back to 0.
    if (guideId_ == GuideId::InlayStones) subStep_ = kInlayButtonStep;
    checkGuide();
    ClickGuide(false);
}

void NewguideLayer::ChangeGuide(int cue) {
    logLine("ChangeGuide %d", cue);
    if (cue == kShowHasEnded) {
        guideId_ = GuideId::None;
    } else if (cue > GuideId::LastHint || !active_) {
        // While a guide holds the screen, the cues 0 to 3 are ignored, so a hint cannot break off
        // a lesson. Higher cues replace it.
        switchTo(GetGuideID(cue));
    }
}

void NewguideLayer::switchTo(int guide) {
    guideId_ = guide;
    subStep_ = 0;
    checkGuide();
    ClickGuide(false);
}

void NewguideLayer::checkGuide() {
    if (mode_ != GuideMode::City) return;
    // The count is taken once, before guideId_ changes. Feeding equipment with two reasons sends
    // the quest hint twice; the guide then is the hint either way.
    for (int reasons = reasonsToSkip(guideId_); reasons > 0; --reasons)
        KAAction::sendGuideID(guideId_ = GuideId::QuestHint);
}

void NewguideLayer::finish(const Guide& guide) {
    // Sent before the switch, because checkGuide() may skip the next guide and send the hint
    // instead, and that must be the last word the server gets.
    if (guide.sendsNext) KAAction::sendGuideID(guide.next);
    switchTo(guide.next);
    // Comes last, as the overlay may not outlive its removal.
    if (mode_ == GuideMode::Battle) removeFromParent();
}

// Ends the guide on this screen only: neither the server nor the role's guideId is told, so the
// lesson can come back when the overlay is created again.
void NewguideLayer::giveUp() {
    const Guide* guide = findGuide(guideId_, mode_);
    logLine("%s gives up at step %d", guide ? std::string(guide->name).c_str() : "The guide", subStep_);
    switchTo(GuideId::None);
}

// True for the very guide asked about, and otherwise whenever a forced guide is on. Both ends of a
// range belong to it: 8 and 10 are forced in the city, 9 is not.
bool NewguideLayer::ForceGuide(int guide) const {
    constexpr std::pair<int, int> kForcedInCity[]{{4, 8}, {10, 16}, {19, 25}, {27, 30}};
    const auto isOn = [this](const auto& range) { return guideId_ >= range.first && guideId_ <= range.second; };
    if (guide == guideId_) return true;
    if (mode_ == GuideMode::Missions) return guideId_ == GuideId::FirstMission || guideId_ == GuideId::SecondMission;
    return mode_ == GuideMode::City && std::ranges::any_of(kForcedInCity, isOn);
}

// --- The steps.

void NewguideLayer::HandleTouchEnd() {
    if (closingWindows_) return;
    // The step advances inside the log call, so that call cannot be dropped without moving the
    // increment.
    logLine("HandleTouchEnd%d", ++subStep_);
    ClickGuide(false);
}

// The one place from which a conversation, a step, an end or a hint starts. It rests first, so
// each begins from a cleared state. RemoveConversionGuide() passes true, or the same words would
// be spoken again without end.
void NewguideLayer::ClickGuide(bool skipDialogue) {
    currentRole().guideIndex = guideId_;
    rest();
    const Guide* guide = findGuide(guideId_, mode_);
    if (guide && !skipDialogue && IsHaveDialog()) {
        // In a battle the guide points while it speaks.
        if (mode_ == GuideMode::Battle && subStep_ == 0) beginStep(guide->steps.front());
        return speak();
    }

    logLine("m_iGuide>>%d", guideId_);
    // A subStep_ equal to the number of steps means the last one is passed. Guide 26 has one step:
    // 0 points at the quest, 1 finishes.
    if (guide) return subStep_ < std::ssize(guide->steps) ? beginStep(guide->steps[subStep_]) : finish(*guide);
    if (mode_ != GuideMode::City) return;
    if (guideId_ == GuideId::QuestHint) RightUpPosGuide();
    if (guideId_ == GuideId::TaskListHint) DialogHandGuide({width() / 2, 80});
    if (guideId_ == GuideId::DialogueHint) DialogHandGuide({width() / 2 + 160, 70});
}

// Drops everything that belongs to the current step but keeps guideId_ and subStep_. The pending
// timer must go too, or a press made in the old step would advance or end the new one.
void NewguideLayer::rest() {
    active_ = false;
    step_ = nullptr;
    target_.clear();
    secondsWithoutTarget_ = 0;
    presses_ = 0;
    unschedule(kAfterPress);
    removeChild(std::exchange(dialogue_, nullptr));
    pointer_->clear();
    setVisible(false);
}

void NewguideLayer::takeTouches() {
    active_ = true;
    setVisible(true);
    setZOrder(kGuideZ);
    // There is no hole yet, so all touches are held until update() finds the control.
    pointer_->dimAll();
    if (MainLayer* hud = cityHud(); hud && mode_ == GuideMode::City) hud->removeTaskList();
}

// The table lists the steps that have words. The index just past the last step can be listed too,
// for words before the guide ends.
bool NewguideLayer::IsHaveDialog() const {
    if (guideId_ == GuideId::WearCard && subStep_ == kSilentWearCardStep) return false;
    const GuideDesc* row = GuideLib::getGuideDesc(guideId_);
    return row && holds(row->diaPoints, subStep_);
}

void NewguideLayer::speak() {
    auto* box = addChild(NewGuideConversionLayer::create());
    if (!box) return ClickGuide(true);
    takeTouches();
    // Must be set before the lines are loaded: without lines the box posts its removal at once,
    // and RemoveConversionGuide() ignores that while dialogue_ is null.
    dialogue_ = box;
    box->setConversionInfo(guideId_, subStep_);
}

void NewguideLayer::RemoveConversionGuide() {
    if (dialogue_) ClickGuide(true);
}

void NewguideLayer::beginStep(const GuideStep& step) {
    takeTouches();
    // The HUD is cleared before the target is asked, since a target may turn pages in windows that
    // would then be closed.
    if (step.isModuleIcon) clearHud();
    target_ = step.target();
    if (target_.empty()) return giveUp();
    step_ = &step;
    // Reached only when there is something to point at, so the server does not remember progress
    // from a step that gave up.
    if (step.sends) KAAction::sendGuideID(*step.sends);
}

void NewguideLayer::clearHud() {
    // Each closing window posts "TouchPass", which is not the player's doing here.
    closingWindows_ = true;
    // The flag works because observers run within the post; HandleTouchEnd() checks it.
    postNotification("CloseAllLayer");
    closingWindows_ = false;
    if (MainLayer* hud = cityHud()) {
        hud->removeChildByTag(MainLayer::kTipTag);
        hud->OpenMainIcon();
    }
}

// Looks the control up anew each frame instead of keeping a pointer, so it may move, scroll or be
// destroyed between frames.
void NewguideLayer::update(float elapsedSeconds) {
    if (!active_) return;
    // Walking on would open an NPC's window over the lesson.
    if (BaseCity* city = currentCity(); city && mode_ == GuideMode::City) city->setTargetNpc(nullptr, true);
    if (!step_) return;

    const Node* control = target_.empty() ? nullptr : findInView(*Director::instance().runningScene(), target_);
    if (control) {
        secondsWithoutTarget_ = 0;
        // The arrow comes in the pointer's space and is turned into world space, in which the
        // scene's nodes are measured.
        const auto hides = [this, control](const Rect& arrow) {
            return hiddenUnder(*Director::instance().runningScene(), *control, pointer_->worldTransform().bounds(arrow),
                               *this);
        };
        return pointer_->pointAt(worldTransform().inverse().bounds(control->worldBounds()), step_->radius, hides);
    }
    // Shades the whole screen while the control is out of view. After HideGuideWithOutDialog() the
    // target is empty, and the shade stays off as well.
    if (!target_.empty()) pointer_->dimAll();
    // True only until the clock passes half a second, so the opener runs once per wait: at 0.49 a
    // frame of 0.02 reaches 0.51 and opens, and the next frame no longer does.
    const bool opens = step_->opener && secondsWithoutTarget_ < kOpenerSeconds;
    secondsWithoutTarget_ += elapsedSeconds;
    if (opens && secondsWithoutTarget_ >= kOpenerSeconds) step_->opener();
    if (secondsWithoutTarget_ > kPatienceSeconds) giveUp();
}

void NewguideLayer::RemoveOrHideOrShowGuildLayer(int order) {
    if (order == kRemove) removeFromParent();
    if (order == kHide) rest();
    if (order == kHidePointer) HideGuideWithOutDialog();
}

// Takes the shade and the hole away but leaves a dialogue box standing, unlike rest().
void NewguideLayer::HideGuideWithOutDialog() {
    target_.clear();
    pointer_->clear();
}

// --- Touches.

Rect NewguideLayer::hole() const {
    // The pointer keeps its hole in layer space, while touches come in world space.
    return worldTransform().bounds(pointer_->hole());
}

bool NewguideLayer::onTouchBegan(const Touch& touch) {
    if (!active_) return false;
    // True keeps the touch here. Inside the hole, false lets it go on to the control beneath.
    if (const Rect open = hole(); open.isEmpty() || !open.contains(touch.location)) return true;
    // step_ is set whenever there is a hole: only update() opens one, after its check of step_,
    // and rest() clears both together.
    onHolePressed();
    return false;
}

void NewguideLayer::onHolePressed() {
    if (step_->isUnreported) {
        // The delay gives the tap time to reach the control before the next step begins.
        scheduleOnce(kAfterPress, kTapSeconds, [this] { HandleTouchEnd(); });
    } else if (++presses_ == kFruitlessPresses) {
        // The third press without a "TouchPass" allows two more seconds. A report in that time
        // cancels this through rest(); a fourth press does not start it again.
        scheduleOnce(kAfterPress, kPatienceSeconds / 2, [this] { giveUp(); });
    }
}

// --- The hints.

void NewguideLayer::RightUpPosGuide() {
    setZOrder(kHintZ);
    // Checked as the hint begins: with kFirstQuestWithoutArrow at 10031, quest 10030 still shows
    // the arrow and 10031 does not.
    setVisible(isMainQuestBefore(kFirstQuestWithoutArrow));
    pointer_->showArrow({{width() - 200, height() - 60}, ArrowDirection::Right});
}

// Shares the hint's rules with the arrow but stops at an earlier quest. The position is set by
// ClickGuide() near the bottom of the screen.
void NewguideLayer::DialogHandGuide(Vec2 hand) {
    setZOrder(kHintZ);
    setVisible(isMainQuestBefore(kFirstQuestWithoutHand));
    pointer_->showHand(hand);
}

}  // namespace kx
