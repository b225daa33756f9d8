/*
 * Presents the heroes as a carousel with one in the centre and the others at its sides. The view
 * is built with all of them off stage, and enter slides them in. The index selected_ alone decides
 * each hero's slot, and place, size and shading follow from it. Arrows, swipes and taps all end in
 * roleRotation. Entrance, turn and exit each run through animate, which keeps busy_ set meanwhile;
 * after an entrance or a turn, moveUpToDown brings the chosen hero to life.
 */
#include "ui/kit/login/CreateRole.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Widgets.h"
#include "ui/kit/login/HeroLook.h"
#include "world/view/LoopPlayAction.h"

namespace kx {
namespace {

constexpr int kHeroCount = std::tuple_size_v<decltype(kHeroLooks)>;
constexpr float kMoveSeconds = 0.2f;
constexpr float kQuickFadeSeconds = 0.1f;
constexpr float kEaseRate = 2;
constexpr float kSwipeDistance = 50;
constexpr int kShadeOpacity = 178;

/// Shares of the screen's height. The veil lies between the side heroes and the one in the centre.
constexpr float kSideRow = 0.62f;
constexpr float kVeilRow = 0.56f;

// Heroes take depths up to kNearestRow by their height on the screen, so the light, the corners
// and the arrows stay above them and the particles near the bottom.
enum Depth { kParticles = 1, kNearestRow = 1000, kLight, kCorners, kArrows };

// The lower something stands, the nearer it is. On a screen 640 high the side heroes get 604, the
// veil 642 and the centre hero 680, so the veil dims only the sides.
int depthOf(float y) {
    return kNearestRow - static_cast<int>(y);
}

/// There, beyond and back.
Action* shake(float sign) {
    constexpr float kSeconds = 1.0f / 15;
    const Vec2 step{6 * sign, 0};
    // The steps add up to zero, so the shaken picture ends exactly over the body again.
    return act::sequence({act::moveBy(kSeconds, step), act::moveBy(kSeconds, step * -2), act::moveBy(kSeconds, step)});
}

}  // namespace

CreateRole::CreateRole() : ColorLayer(kBlack) {}
CreateRole::~CreateRole() = default;

bool CreateRole::init() {
    setTouchEnabled(true);
    // Has to come before enter, which moves the heroes created here.
    makeView();
    enter();
    return true;
}

const HeroLook& CreateRole::selectedHero() const {
    return kHeroLooks[selected_];
}

void CreateRole::makeView() {
    addChild(ColorLayer::create({0, 0, 0, 100}), depthOf(kVeilRow * height()));
    addArrows();
    addChild(spotlight(), kLight);
    for (const HeroLook& look : kHeroLooks) addHero(look);
}

void CreateRole::addArrows() {
    ui::Menu* menu = addChild(ui::Menu::create(), kArrows);
    const auto addArrow = [&](const char* name, Turn turn, Vec2 anchor, float shareOfWidth) {
        // Both arrows share one picture, mirrored for the right.
        const auto face = [turn](const char* picture) {
            auto* sprite = make<Sprite>(ui::findPicture(picture));
            sprite->setFlippedX(turn == Turn::Right);
            return sprite;
        };
        auto* arrow =
            ui::MenuItem::create(face("vip-tb002.png"), face("vip-tb002-p.png"), [this, turn] { roleRotation(turn); });
        arrow->setName(name);
        arrow->setAnchor(anchor);
        menu->addChildAt(arrow, size().at({shareOfWidth, 0.5f}));
    };
    addArrow("leftArrow", Turn::Left, {0, 0.5f}, 0.02f);
    addArrow("rightArrow", Turn::Right, {1, 0.5f}, 0.98f);
}

void CreateRole::addHero(const HeroLook& look) {
    const bool inCentre = slotOf(look) == Slot::Centre;
    Node* body = addChild(heroPicture(look));
    const Vec2 middle = body->size().centre();
    // Shade, outline and glints are children of the body and so move and scale with it. Background
    // and corners belong to the layer, because they stay in place while the body travels.
    const Hero& hero = heroes_.emplace_back(Hero{
        .look = &look,
        .body = body,
        .shade = body->addChildAt(heroSilhouette(look), middle, 1),
        .outline = body->addChildAt(heroSilhouette(look), middle, -1),
        .glints = body->addChild(heroGlints(look), 2),
        .background = addChildAt(Node::create(), {0, height() / 2}),
        .corners = addChild(HeroCorners::create(look), kCorners),
    });
    body->setName(look.name);
    body->setScale(inCentre ? look.centreScale : look.sideScale);
    body->setPosition(offStagePlaceOf(hero));
    // Takes the depth of the hero's final place, not of its start off stage, since update does not
    // run during the entrance.
    body->setZOrder(depthOf(placeOf(slotOf(look)).y));
    hero.shade->setOpacity(inCentre ? 0 : kShadeOpacity);
    hero.outline->setOpacity(inCentre ? 255 : 0);
    hero.glints->setVisible(false);
    hero.background->addChild(LoopPlayAction::create(look.loopBackground, 1));
    // The fades run on this plain node, and without the cascade they would not reach the animation
    // inside it.
    hero.background->setCascadesOpacity(true);
    hero.background->setOpacity(0);
}

// Gives -1, 0 or 1 around the selected hero, wrapping at the ends. With three heroes and 2
// selected, index 1 gives (1 - 2 + 4) % 3 - 1 = -1, index 2 gives 0, and index 0 gives 1.
CreateRole::Slot CreateRole::slotOf(const HeroLook& look) const {
    return static_cast<Slot>((look.index - selected_ + kHeroCount + 1) % kHeroCount - 1);
}

Vec2 CreateRole::placeOf(Slot slot) const {
    return slot == Slot::Centre ? size().centre() : size().at({slot == Slot::Left ? 0.25f : 0.75f, kSideRow});
}

// The centre hero waits above the top edge, the others a full body width outside their side. Both
// the entrance and the exit use these places.
Vec2 CreateRole::offStagePlaceOf(const Hero& hero) const {
    const Slot slot = slotOf(*hero.look);
    if (slot == Slot::Centre) return {width() / 2, height() + hero.body->height()};
    return {slot == Slot::Left ? -hero.body->width() : width() + hero.body->width(), kSideRow * height()};
}

void CreateRole::enter() {
    constexpr float kBounceSeconds = 0.08f;
    constexpr float kRestSeconds = 0.4f;
    for (const Hero& hero : heroes_) {
        const Slot slot = slotOf(*hero.look);
        Action* arrive = act::easeIn(act::moveTo(kMoveSeconds, placeOf(slot)), kEaseRate);
        if (slot == Slot::Centre) {
            arrive = act::sequence({arrive, act::moveBy(kBounceSeconds, {0, 4}), act::moveBy(kBounceSeconds, {0, -4})});
            hero.corners->slideIn(kMoveSeconds, kEaseRate);
            hero.background->run(act::fadeTo(kMoveSeconds, 255));
        }
        hero.body->run(arrive);
    }
    // The bobbing waits another 0.4 seconds after the slide. The centre hero's small bounce ends
    // 0.36 seconds after the start, so the two do not fight over its position.
    animate([this] { moveUpToDown(kRestSeconds); });
}

void CreateRole::removeMyLayer() {
    for (const Hero& hero : heroes_) {
        // A bobbing still running would pull against the slide out.
        hero.body->stopAllActions();
        hero.body->run(act::easeOut(act::moveTo(kMoveSeconds, offStagePlaceOf(hero)), kEaseRate));
    }
    heroes_[selected_].corners->slideOut(kMoveSeconds);
    heroes_[selected_].background->run(act::fadeTo(kMoveSeconds, 0));
    animate([this] { removeFromParent(); });
}

void CreateRole::roleRotation(Turn turn) {
    if (busy_) return;
    // Adding kHeroCount keeps the remainder from going negative: with three heroes, 0 selected and
    // a turn of 1, (0 - 1 + 3) % 3 gives 2. The old index is kept to tell which heroes shake.
    const int previous = std::exchange(selected_, (selected_ - static_cast<int>(turn) + kHeroCount) % kHeroCount);
    // The one that goes round the back does not shake.
    for (const Hero& hero : heroes_) moveToSlot(hero, hero.look->index == previous || hero.look->index == selected_);
    // Heroes change rows during a turn, so their depths are worked out anew each frame, and only
    // for that long.
    scheduleUpdate();
    animate([this] {
        unscheduleUpdate();
        moveUpToDown(0);
    });
}

void CreateRole::moveToSlot(const Hero& hero, bool shakes) {
    const Slot slot = slotOf(*hero.look);
    const bool toCentre = slot == Slot::Centre;
    hero.glints->setVisible(false);
    // Ends the bobbing, and also one that is still waiting for its delay. The moves below go to
    // absolute places, so it does not matter where the bob broke off.
    hero.body->stopAllActions();
    hero.body->run(act::moveTo(kMoveSeconds, placeOf(slot)));
    hero.body->run(act::scaleTo(kMoveSeconds, toCentre ? hero.look->centreScale : hero.look->sideScale));
    hero.shade->run(act::fadeTo(kQuickFadeSeconds, toCentre ? 0 : kShadeOpacity));
    hero.outline->run(act::fadeTo(kQuickFadeSeconds, toCentre ? 255 : 0));
    if (shakes) {
        // Shade and outline shake in opposite directions.
        hero.shade->run(shake(hero.look->shakeSign));
        hero.outline->run(shake(-hero.look->shakeSign));
    }
    hero.background->run(toCentre ? act::fadeTo(kMoveSeconds, 255) : act::fadeTo(kQuickFadeSeconds, 0));
    toCentre ? hero.corners->slideIn(kMoveSeconds) : hero.corners->slideOut(kMoveSeconds);
}

void CreateRole::update(float) {
    for (const Hero& hero : heroes_) hero.body->setZOrder(depthOf(hero.body->y()));
}

// Whatever is started alongside should fit into kMoveSeconds, since input opens again after that.
// The flag is cleared before the callback, which runs with the carousel already free.
void CreateRole::animate(std::function<void()> then) {
    busy_ = true;
    run(act::after(kMoveSeconds, [this, then = std::move(then)] {
        busy_ = false;
        then();
    }));
}

void CreateRole::moveUpToDown(float delaySeconds) {
    const Hero& hero = heroes_[selected_];
    playStartDialogue(hero.look->profession);
    // The particles belong to the selected hero, so the previous set is replaced on each change.
    removeChild(particles_.get());
    particles_ = addChild(driftingParticles(hero.look->particles), kParticles);
    // The waiting action runs on the body itself, so the plain pointer is valid whenever it fires,
    // and stopping the body's actions cancels it.
    hero.body->run(act::after(delaySeconds, [body = hero.body.get()] { body->run(bobbing()); }));
    hero.glints->setVisible(true);
}

bool CreateRole::onTouchBegan(const Touch&) {
    moved_ = false;
    // A touch that begins during a movement is refused as a whole; it does not turn into a swipe
    // when the movement ends.
    return !busy_;
}

void CreateRole::onTouchMoved(const Touch& touch) {
    // Once set, this stays set for the whole touch: a finger that goes 60 to the right and comes
    // back to 10 still swipes right. Vertical movement does not count.
    if (std::abs(touch.location.x - touch.start.x) >= kSwipeDistance) moved_ = true;
}

void CreateRole::onTouchEnded(const Touch& touch) {
    if (moved_) return roleRotation(touch.location.x > touch.start.x ? Turn::Right : Turn::Left);
    // The pictures' clear margins overlap widely, so a tap is meant for the nearest hero.
    const Hero& hero = *std::ranges::min_element(
        heroes_, {}, [&touch](const Hero& other) { return std::abs(other.body->x() - touch.location.x); });
    // The nearest hero is found by horizontal distance alone, so the tap must also lie within its
    // picture. A tap on the centre hero does nothing, and one on the left hero turns right to
    // bring it to the centre.
    const Slot slot = slotOf(*hero.look);
    if (slot != Slot::Centre && hero.body->containsWorldPoint(touch.location))
        roleRotation(slot == Slot::Left ? Turn::Right : Turn::Left);
}

}  // namespace kx
