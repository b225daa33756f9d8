/*
 * Shows a guide's lines one at a time in a box that stands left, right or in the middle.
 * setConversionInfo() loads the lines and shows the first, and each finished touch moves on by
 * one. When they run out it posts a notification, on which NewguideLayer removes the box and goes
 * on to the step.
 */
#include "ui/kit/guide/NewGuideConversionLayer.h"

#include <fmt/format.h>

#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "ui/kit/TouchPriority.h"

namespace kx {
namespace {

constexpr int kBoxZ = 2010;
constexpr float kBoxY = 350;
constexpr float kTextY = 95;
constexpr const char* kSpeakerLeft = "xinshoukuang_dt001.png";
constexpr const char* kSpeakerRight = "xinshoukuang2_dt001.png";

struct Stand {
    int pos;
    const char* picture;
    float across;  ///< 0 is the screen's left edge, 1 its right.
    float textX;
};
// Looked up by `pos`, which each line of the text carries.
constexpr Stand kStands[]{{1, kSpeakerLeft, 0, 310}, {2, kSpeakerRight, 1, 50}, {3, kSpeakerLeft, 0.5f, 310}};

}  // namespace

bool NewGuideConversionLayer::init() {
    setTouchPriority(TouchPriority::kGuideConversation);
    setZOrder(kBoxZ);
    background_ = addChildAt(ui::ImageView::create(kSpeakerLeft), {width() / 2, width() / 2 - 300});
    if (!background_) return false;
    label_ = background_->addChild(ui::Label::create("", 24, {255, 220, 80}));
    label_->setName("guideWords");
    label_->setBox({300, 140});
    label_->setAlignment(HAlign::Left);
    label_->setAnchor({0, 0.5f});
    return true;
}

// Does not set line_ back to 0: NewguideLayer creates a new box for each conversation.
void NewGuideConversionLayer::setConversionInfo(int guide, int subStep) {
    TextManager::getGuideArray(fmt::format("guide_{}_{}", guide, subStep), lines_);
    setDialogInfo();
}

void NewGuideConversionLayer::onTouchEnded(const Touch&) {
    ++line_;
    setDialogInfo();
}

void NewGuideConversionLayer::setDialogInfo() {
    // Also ends a conversation without lines. The observer removes this box, so nothing of it may
    // be used after the post.
    if (line_ >= lines_.size()) return postNotification("RemoveGuideConversion");
    const GuideDialogAtt& line = lines_[line_];
    const Stand* stand = std::ranges::find(kStands, line.pos, &Stand::pos);
    if (stand == std::end(kStands)) return;
    background_->setPicture(stand->picture);
    // The same fraction serves as anchor and position, which keeps the box within the screen's
    // edge: on a width of 960, pos 2 puts its right edge at 960.
    background_->setAnchor({stand->across, 0.5f});
    background_->setPosition({width() * stand->across, kBoxY});
    label_->setPosition(background_->localBounds().origin() + Vec2{stand->textX, kTextY});
    label_->setText(line.text);
}

}  // namespace kx
