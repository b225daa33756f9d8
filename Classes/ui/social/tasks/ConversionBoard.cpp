/*
 * Lays out one speaker's picture, name and words on a board whose origin is the middle of its
 * bottom edge. The pieces are made once in init, and setInfo refills them for each line; only the
 * text is built anew. A speaker's number becomes a text key, whose translation is the bust's file
 * name or the NPC's name.
 */
#include "ui/social/tasks/ConversionBoard.h"

#include <fmt/format.h>

#include "data/TextManager.h"
#include "ui/kit/RichLabel.h"
#include "ui/kit/UITools.h"

namespace kx {

std::string Speech::bustOf(int speaker) {
    return tr(fmt::format("bust.B{}", speaker));
}

std::string Speech::npcName(int npcId) {
    return tr(fmt::format("NPC.N{}.name", npcId));
}

RichLabel* Speech::words(const std::string& text, int fontSize, float screenWidth, float bustWidth) {
    const float room = screenWidth - 2 * kMargin - bustWidth - kGapAfterBust;
    return RichLabel::getRichLabel(text, 0xFFDC50, fontSize, RichLabel::kPlain, static_cast<int>(room));
}

bool ConversionBoard::init() {
    background_ = addChild(ui::ImageView::create("npclabel.png"));
    background_->setAnchor({0.5f, 0});
    bust_ = addChild(ui::ImageView::create());
    bust_->setName("bust");
    bust_->setAnchor(kBottomLeft);
    name_ = addChild(ui::Label::create({}, 30, kWhite));
    name_->setName("speaker");
    name_->setOutline(kBlack);
    UITools::ReplaceFont(this);
    return true;
}

void ConversionBoard::stretchTo(float screenWidth) {
    background_->sliceTo({screenWidth - 10, background_->height()});
}

void ConversionBoard::setInfo(const std::string& text, const std::string& bustName, int side,
                              const std::string& speakerName) {
    constexpr float kTextTop = 202;
    const bool onRight = side == kRightSide;
    const float mirror = onRight ? -1 : 1;
    const float edge = width() / 2 - Speech::kMargin;

    // Goes before the check for a bust, so that a line without one does not leave the previous
    // words standing.
    removeChild(text_);
    name_->setText(speakerName);
    name_->setPosition({mirror * (edge - name_->width() / 2), Speech::kNameY});
    if (bustName.empty()) return;

    background_->setScaleX(mirror);
    bust_->setPicture("pics/bsx/" + bustName);
    bust_->setScaleX(mirror);
    bust_->setPosition({-mirror * edge, Speech::kBustCorner.y});
    // With a board 960 wide and a bust of 200, edge is 432: on the left the text runs from -204 to
    // 432, on the right from -432 to 204. Both spans are the 636 that words wraps to.
    const float textX = onRight ? -edge : bust_->width() + Speech::kGapAfterBust - edge;
    text_ = addChildAt(Speech::words(text, 30, width(), bust_->width()), {textX, kTextTop}, 200);
    text_->setName("words");
}

}  // namespace kx
