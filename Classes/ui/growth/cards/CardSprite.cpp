/*
 * Builds a large face from a look, as child nodes on a frame, and lets it be pressed. `makeCard`
 * lays the base, and `initWithCardID` adds badge, stars, boss, overlay and sparkles. Both go
 * through `addPart`, which records the nodes in `parts_` so that the next `makeCard` can take away
 * just those. `EquipSprite` stops after the base, a backing and a badge. Touches go through
 * `setPressed`, whose flag also decides whether lifting the finger fires the callback.
 */
#include "ui/growth/cards/CardSprite.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "ui/kit/TouchPriority.h"
#include "ui/kit/UITools.h"
#include "world/view/EffectManager.h"

namespace kx {
namespace {

constexpr float kPressedSwell = 1.1f;
constexpr int kPictureZ = -2;
constexpr int kBossZ = -1;

Sprite* spriteOf(std::string_view picture) {
    return picture.empty() ? nullptr : Sprite::create(ui::findPicture(picture));
}

/// The place after the full stars tells whether there is a next form.
std::string_view starPicture(int place, const GrowableLook& look) {
    // With 3 full stars and a `quality2` of 1, places 0 to 2 are full, place 3 shows cardstar_4,
    // and places 4 and 5 show cardstar_2.
    if (place < look.fullStars) return "cardstar_1.png";
    if (place == look.fullStars && look.quality2 == 1) return "cardstar_4.png";
    if (place == look.fullStars && look.quality2 == 2) return "cardstar_3.png";
    return "cardstar_2.png";
}

}  // namespace

CardSprite* CardSprite::createWithCardID(const std::string& id, GrowableKind kind) {
    auto* face = make<CardSprite>();
    face->initWithCardID(id, kind);
    return face;
}

CardSprite* CardSprite::createWithCardID(int number, GrowableKind kind) {
    const auto owned = ownedGrowable(kind, number);
    const std::string id = owned ? owned->id : std::string();
    logLine(kind == GrowableKind::Card ? "is card !!     %s" : "is Equip !!   %s", id.c_str());
    return createWithCardID(id, kind);
}

CardSprite::CardSprite() {
    setCascadesOpacity(true);
    setTouchPriority(TouchPriority::kWindowList);
    setTouchEnabled(true);
}

void CardSprite::initWithCardID(const std::string& id, GrowableKind kind) {
    const GrowableLook look = growableLook(kind, id).value_or(GrowableLook());
    makeCard(look, -0.08f);
    if (kind == GrowableKind::Equip && !look.id.empty()) {
        // A piece's picture is a cut-out, where a card's fills the frame.
        addPart(spriteOf("card_bfd_zhuoshao.png"), size().centre(), kPictureZ - 1);
    }
    if (look.type > 0) {
        // Equipment numbers its types by itself, so it cannot share the cards' badges.
        const std::string badge =
            kind == GrowableKind::Card ? fmt::format("cardlei_{}.png", look.type) : "cardlei_equip.png";
        addBadge(badge);
    }
    addStars(look);
    boss_ = addPart(UITools::getBossHalfBody(look.bossId), size().centre(), kBossZ);
    addPart(spriteOf(look.overlay), size().centre());
    setCardAni(look.color);
}

void CardSprite::makeCard(const GrowableLook& look, float nameHeight) {
    for (const auto& part : std::exchange(parts_, {})) part->removeFromParent();
    // The frame comes first, since the places below are worked out from the sprite's size.
    setFrame(ui::findPicture(fmt::format("carddi_{}.png", look.color)));
    addPart(spriteOf(look.picture), size().centre(), kPictureZ);

    // An id that was found but has no name shows "NoName"; the bare frame gets an empty label.
    auto* name = ui::Label::create(look.name.empty() && !look.id.empty() ? "NoName" : look.name, 33);
    name->setOutline(ui::palette::kInk);
    name->setMaxWidth(1.45f * width());
    nameLabel_ = addPart(name, size().at({0.5f, nameHeight}), 1);
}

Node* CardSprite::addPart(Node* part, Vec2 position, int z) {
    // Null passes through unrecorded, so a missing picture simply leaves its part out.
    if (part) parts_.emplace_back(addChildAt(part, position, z));
    return part;
}

void CardSprite::addBadge(std::string_view picture) {
    if (Node* badge = addPart(spriteOf(picture), {0, height()})) badge->setAnchor({0, 1});
}

void CardSprite::addStars(const GrowableLook& look) {
    constexpr int kPlaces = 6;
    constexpr float kPitch = 22;
    for (int place = 0; place < kPlaces; ++place) {
        // Centres the row: places 0 to 5 get offsets of -55, -33, -11, 11, 33 and 55.
        const float offset = (static_cast<float>(place) - (kPlaces - 1) / 2.0f) * kPitch;
        addPart(spriteOf(starPicture(place, look)), {width() / 2 + offset, 30});
    }
}

void CardSprite::setCardAni(int color) {
    constexpr int kFirstGlowingColor = 3;
    constexpr int kBestColor = 5;
    const auto sparkle = [color](int set, int loops) {
        return EffectManager::getInstance().getAnimEffect(fmt::format("kpz{}_{}", set, color), loops);
    };
    // A redraw does not end these timers by itself; left running, they would go on with the old
    // colour.
    unschedule("gleam");
    unschedule("flare");
    // Colour 0 gets nothing, 1 and 2 the gleam, 3 and 4 also the glow, and 5 the flare on top. The
    // glow is a part and goes when the face is redrawn; gleam and flare are plain children, added
    // anew at each turn of their timers.
    if (color != 0) schedule("gleam", 4, [=, this] { addChildAt(sparkle(2, 1), size().centre()); });
    if (color >= kFirstGlowingColor) addPart(sparkle(1, 0), size().centre());
    if (color == kBestColor) schedule("flare", 5, [=, this] { addChildAt(sparkle(3, 1), size().centre(), 1000); });
}

void CardSprite::SetBossVisible(bool visible) {
    if (boss_) boss_->setVisible(visible);
}

void CardSprite::SetCardNameVisible(bool visible) {
    if (nameLabel_) nameLabel_->setVisible(visible);
}

bool CardSprite::onTouchBegan(const Touch& touch) {
    if (!isShown() || !containsWorldPoint(touch.location)) return false;
    setPressed(true);
    return true;
}

void CardSprite::onTouchEnded(const Touch&) {
    if (!pressed_) return;
    // The face is back at its own scale before the callback runs. A finger that slid off has
    // already cleared `pressed_`, so lifting it there fires nothing.
    setPressed(false);
    if (callback_) callback_(this);
}

void CardSprite::setPressed(bool pressed) {
    // Repeated moves with the same state stop here; otherwise each would swell the face again. The
    // swell multiplies the caller's scale, so 0.5 becomes 0.55 and then returns to 0.5.
    if (std::exchange(pressed_, pressed) == pressed) return;
    setScale(pressed ? scaleX() * kPressedSwell : scaleX() / kPressedSwell);
}

EquipSprite* EquipSprite::create(const std::string& id) {
    auto* face = make<EquipSprite>();
    face->makeCard(growableLook(GrowableKind::Equip, id).value_or(GrowableLook()), -0.1f);
    face->addPart(spriteOf("card_bfd_zhuoshao.png"), face->size().centre(), kPictureZ - 1);
    face->addBadge("cardlei_1.png");
    return face;
}

}  // namespace kx
