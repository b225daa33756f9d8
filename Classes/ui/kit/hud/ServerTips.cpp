/*
 * Shows two kinds of message from the current role's lists, at most one new one of each kind per
 * frame. While the layer is on stage, update scrolls the announcements across the band and lets
 * the short notices rise. A message leaves the role's list only once its label is up, so whatever
 * finds no room waits there. Start and Stop switch the updates and the band together.
 */
#include "ui/kit/hud/ServerTips.h"

#include "core/player/RoleProfile.h"
#include "engine/action/Actions.h"
#include "engine/base/Singleton.h"
#include "ui/kit/UITools.h"

namespace kx {
namespace {

// Counted in frames, not seconds, so the speed follows the frame rate.
constexpr float kScrollPerFrame = 2;
constexpr size_t kMostTips = 3;
constexpr Size kTipSize{600, 50};
constexpr float kRiseSeconds = 0.5f;
constexpr float kAnnouncementSize = 30;

/// A notice that goes by itself.
class PlayerTipsItem : public ui::ImageView {
public:
    explicit PlayerTipsItem(std::string text) {
        setPicture("renwu-dt001.png");
        sliceTo(kTipSize);
        addChild(ui::Label::create(std::move(text), 24, {255, 219, 81}))->setMaxWidth(kTipSize.width - 30);
        UITools::ReplaceFont(this);
    }
    void onEnter() override {
        ImageView::onEnter();
        scheduleOnce("RmoveThis", 3, [this] { removeFromParent(); });
    }
};

// Holds for labels anchored at their left edge, as PushMessage sets them.
float rightEnd(const Node* label) {
    return label->x() + label->width();
}

}  // namespace

ServerTips& ServerTips::getInstance() {
    return singleton<ServerTips>();
}

ServerTips::ServerTips()
    : band_(addChildAt(ui::Panel::create({width(), 46}), {0, 430}, 100)), tips_(addChild(Node::create(), 99)) {
    band_->setName("marquee");
    band_->setPicture("pics/newTexture/liaotiankuang-dt.png");
    band_->setVisible(false);
}

void ServerTips::onEnter() {
    Layer::onEnter();
    // Their moves were cut short with the last scene, and would never report back.
    tips_->removeAllChildren();
    canMove_ = true;
    Start();
}

void ServerTips::onExit() {
    Stop();
    Layer::onExit();
}

void ServerTips::Start() {
    scheduleUpdate();
    band_->setVisible(!announcements_.empty());
}

// The labels keep their places, so Start resumes the scrolling where it broke off.
void ServerTips::Stop() {
    unscheduleUpdate();
    band_->setVisible(false);
}

void ServerTips::update(float) {
    ServerUpdate();
    PlayerUpdate();
}

void ServerTips::ServerUpdate() {
    // The next announcement enters once the last one's right end has passed the middle: below 480
    // on a screen 960 wide.
    if (announcements_.empty() || rightEnd(announcements_.back()) < width() / 2) PushMessage();
    // The label and its raw pointer go together, or the loop below would move a removed label.
    if (!announcements_.empty() && rightEnd(announcements_.front()) < 0) {
        announcements_.front()->removeFromParent();
        announcements_.pop_front();
    }
    for (ui::Label* label : announcements_) label->setX(label->x() - kScrollPerFrame);
    band_->setVisible(!announcements_.empty());
}

void ServerTips::PushMessage() {
    const ObjChatMessage* message = currentRole().GetServerMessageListCatchFirst();
    if (!message) return;
    ui::Label* label = ui::Label::create(message->text, kAnnouncementSize, {255, 100, 28});
    label->setAnchor(kBottomLeft);
    label->setOutline(ui::palette::kInk);
    UITools::ReplaceFont(label);
    announcements_.push_back(band_->addChildAt(label, {band_->width(), (band_->height() - label->height()) / 2}));
    // Dropped last, since the message above is read through a pointer from this list.
    currentRole().RemoveServerMessageListFirst();
}

void ServerTips::PlayerUpdate() {
    const ObjChatMessage* message = currentRole().GetPlayerMessageListCatchFirst();
    if (!message || !canMove_ || tips_->children().size() >= kMostTips) return;
    tips_->addChildAt(make<PlayerTipsItem>(message->text), {width() / 2, 250});
    // The new notice rises as well. It goes from 250 to 300 and an older one from 300 to 350,
    // which leaves 250 free for the next.
    for (const auto& tip : tips_->children()) tip->run(act::moveBy(kRiseSeconds, {0, kTipSize.height}));
    // Holds the next notice back until this rise is over; otherwise the two would overlap.
    canMove_ = false;
    scheduleOnce("IsCanMoveFun", kRiseSeconds, [this] { canMove_ = true; });
    currentRole().RemovePlayerMessageListCatchFirst();
}

}  // namespace kx
