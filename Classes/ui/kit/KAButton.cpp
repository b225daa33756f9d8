/*
 * Draws a push button as a numbered skin with a title picture laid over it. Changing the skin or
 * the title ends in onLookChanged, which alone scales, moves and greys the title, so both setters
 * may be called in either order. A coloured title and a grey copy can exist side by side, and
 * brightness decides which of them shows.
 */
#include "ui/kit/KAButton.h"

#include <fmt/format.h>

#include "world/render/FilterSprite.h"

namespace kx {
namespace {

constexpr int kButtonZ = 20;
constexpr Vec2 kTitleLift{0, 4};  // Clear of the skin's shadow.

/// By skin.
constexpr std::array<Vec2, 23> kPressedOffsets{{
    {0, 0},  {11, -14}, {11, -8}, {8, -10}, {9, -9}, {10, -10}, {0, 0},  {11, -7}, {6, -4}, {6, -8}, {10, -10}, {9, -6},
    {8, -6}, {10, -8},  {6, -4},  {3, -3},  {0, -4}, {0, -4},   {0, -4}, {0, -4},  {0, -4}, {0, -4}, {0, 0},
}};

}  // namespace

KAButton* KAButton::createWithTitle(std::string_view title, KAButtonType type, ui::TapHandler handler) {
    KAButton* button = create();
    button->setName(std::string(title));
    button->setType(type);
    button->setTitle(title);
    button->onTap(std::move(handler));
    button->setZOrder(kButtonZ);
    return button;
}

void KAButton::setType(KAButtonType type) {
    const auto skin = static_cast<size_t>(type);
    const auto picture = [skin](const char* state) { return fmt::format("nbutton_{:03}{}.png", skin, state); };
    setPictures(picture(""), picture("_p"), picture("_h"));
    // A number past the end of the table gets no offset, so the title of such a skin stays still
    // when pressed.
    pressedOffset_ = skin < kPressedOffsets.size() ? kPressedOffsets[skin] : Vec2{};
    onLookChanged();
}

void KAButton::setTitle(std::string_view picture) {
    SpriteFrame* frame = ui::findPicture(picture);
    setTitleSprite(Sprite::create(frame), frame ? GraySprite::create(frame) : nullptr);
}

void KAButton::setTitleSprite(Sprite* title, Sprite* greyCopy) {
    removeChild(title_);
    removeChild(greyTitle_);
    title_ = addChild(title, 1);
    greyTitle_ = title ? addChild(greyCopy, 1) : nullptr;
    // Taken once from where the title stands now. onLookChanged places the sprite from this base,
    // so moving the sprite directly does not last.
    if (title) titleBase_ = title->position() + kTitleLift;
    onLookChanged();
}

void KAButton::onLookChanged() {
    Button::onLookChanged();
    if (!title_) return;
    // English titles vary in length more than the skins do.
    constexpr float kSideMargin = 8;
    const float room = width() - 2 * kSideMargin;
    // Titles are only shrunk: a button 100 wide leaves 84, so a title 120 wide is drawn at 0.7.
    // Without room the scale stays 1, which avoids a zero or negative scale.
    const float fit = room > 0 && title_->width() > room ? room / title_->width() : 1;
    title_->setScale(fit);
    // A button that is held but not bright keeps its title at rest, level with the grey copy.
    title_->setPosition(isPressed() && isBright() ? titleBase_ + pressedOffset_ : titleBase_);
    if (greyTitle_) {
        greyTitle_->setScale(fit);
        greyTitle_->setPosition(titleBase_);
        greyTitle_->setVisible(!isBright());
        title_->setVisible(isBright());
    } else {
        title_->setColor(isBright() ? kWhite : Color{127, 127, 127});
    }
}

KAButton* addButton(Node* parent, std::string name, std::string_view title, KAButtonType type, Vec2 position,
                    ui::TapHandler handler) {
    KAButton* button = KAButton::createWithTitle(title, type, std::move(handler));
    // Replaces the name that createWithTitle took from the title picture.
    button->setName(std::move(name));
    button->setPosition(position);
    return parent ? parent->addChild(button) : button;
}

Sprite* menuSprite(std::string_view frameName, std::string_view pictureName, int lift, bool grey) {
    Sprite* face = Sprite::create(ui::findPicture(frameName));
    SpriteFrame* picture = face ? ui::findPicture(pictureName) : nullptr;
    if (picture) {
        // A lift of 0 puts the picture 3 points above the centre, a lift of 5 puts it 2 below.
        // Without a picture the face stays bare.
        face->addChildAt(grey ? GraySprite::create(picture) : Sprite::create(picture),
                         face->size().centre() + Vec2{0, 3 - lift}, 1);
    }
    return face;
}

}  // namespace kx
