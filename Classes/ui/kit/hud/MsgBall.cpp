/*
 * Keeps a row of bubbles in step with the role's list of news and handles the player's answers. A
 * tap sends the record's index to the server; the HandleNews reply reaches both the row, which
 * edits the list, and the bubble, which may ask about a friend request and then calls settled_.
 * That callback leads back to updateBallTag, which matches bubbles to records again. The list in
 * currentRole() is the shared state, so it has to be changed before the row is rebuilt.
 */
#include "ui/kit/hud/MsgBall.h"

#include "core/app/KASound.h"
#include "core/net/KAAction.h"
#include "core/player/RoleProfile.h"
#include "data/JsonUtil.h"
#include "data/TextManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "ui/kit/BuyTimesTips.h"

namespace kx {
namespace {

constexpr float kRowY = 310;
constexpr float kRowMargin = 15;
constexpr int kMostBubbles = 5;
constexpr int kLongNewsList = 50;
constexpr int kFirstPushedId = 1100;
constexpr int kStaleNews = 1070;
constexpr int kNoNews = -1;

// An index out of range, such as kNoNews, is ignored.
void eraseNews(int index) {
    std::vector<MsgBody>& news = currentRole().messageBalls;
    if (index >= 0 && index < std::ssize(news)) news.erase(news.begin() + index);
}

void addNews(const Json::Value& pushed) {
    std::vector<MsgBody>& news = currentRole().messageBalls;
    // The count is taken before the insertion. With 3 records the new one gets id 1103 and goes to
    // the end; once 50 are listed, the next goes to the front.
    const auto count = static_cast<int>(news.size());
    // The server lists it in the same place, and is told of news by its index.
    news.insert(count >= kLongNewsList ? news.begin() : news.end(),
                {.index = count,
                 .type = JsonUtil::getIntValue(pushed, "t"),
                 .id = kFirstPushedId + count,
                 .callbackName = "OnMsgChange",
                 .senderName = JsonUtil::getStringValue(pushed, "n"),
                 .m = JsonUtil::getIntValue(pushed, "m"),
                 .r = JsonUtil::getIntValue(pushed, "r")});
}

}  // namespace

bool MsgBall::init() {
    setName("ball");
    setPictures("duorenfuben-tb002.png", "duorenfuben-tb002-p.png");
    setPosition({visibleSize().width + 45, kRowY});
    onTap([this] { onBtnClick(); });
    observe("HandleNews", [this](const ResponseData& reply) { onMessageCallback(reply); });
    return true;
}

// The index is left out on purpose: it shifts when an earlier record is erased, while these four
// fields stay as they were.
bool MsgBall::standsFor(const MsgBody& news) const {
    return news.type == news_.type && news.id == news_.id && news.m == news_.m && news.r == news_.r;
}

// For a bubble 60 wide, place 0 gives x = 45 and place 2 gives x = 165.
Vec2 MsgBall::getRunPostion(int place) const {
    return {kRowMargin + width() * (static_cast<float>(place) + 0.5f), kRowY};
}

void MsgBall::ballRunAction(int place) {
    // An unchanged place returns early, so a slide under way is not restarted. As place_ starts at
    // -1, the first call does slide.
    if (std::exchange(place_, place) == place) return;
    stopAllActions();
    run(act::easeSineOut(act::moveTo(1, getRunPostion(place))));
}

void MsgBall::onBtnClick() {
    KASound::PlayOtherBtnSound();
    currentRole().messageBallIndex = tag();
    sent_ = true;
    KAAction::SendHandleNews(tag());
}

void MsgBall::onMessageCallback(const ResponseData& reply) {
    // The order matters: pushed news is ruled out before sent_ is cleared, so a push that arrives
    // in between does not use up the wait for the reply.
    if (JsonUtil::has(reply.data, "addNews") || !std::exchange(sent_, false) || !parent()) return;
    // A reply without an index has not made the row erase the record, so the dialog must do so
    // once the player answers.
    if (reply.ok() && news_.type == NewsType::kFriendRequest) addTip(!JsonUtil::has(reply.data, "index"));
    settled_();
}

void MsgBall::addTip(bool stillListed) {
    BuyTimesTips* dialog = BuyTimesTips::create();
    if (!dialog) return;
    // The handlers hold a strong reference, because the row may drop this bubble while the dialog
    // is still open.
    const Ref<MsgBall> self(this);
    dialog->SetInfo({.onConfirm =
                         [self, stillListed] {
                             KAAction::SendFriendAccept(self->news_.r);
                             self->removeTip(stillListed);
                         },
                     .text = tr("textMessage.textMessage_1", {{"name", news_.senderName}}),
                     .onCancel = [self, stillListed] { self->removeTip(stillListed); }});
    showWindow(dialog);
    setVisible(false);
}

void MsgBall::removeTip(bool stillListed) {
    std::vector<MsgBody>& news = currentRole().messageBalls;
    // Searched afresh, since the list may have changed while the dialog was open.
    const auto own = std::ranges::find_if(news, [this](const MsgBody& record) { return standsFor(record); });
    if (stillListed && own != news.end()) news.erase(own);
    removeFromParent();
    settled_();
    postNotification("closeTip");
}

void BallContainer::onEnter() {
    Node::onEnter();
    observeOnStage("HandleNews", [this](const ResponseData& reply) { onNews(reply); });
    updateBallTag();
}

MsgBall* BallContainer::getMsgBall(const MsgBody& news) {
    // The reference is weak because a bubble held by an open dialog can outlive the row.
    return addChild(MsgBall::create(news, [row = WeakRef<BallContainer>(this)] {
        if (row) row->updateBallTag();
    }));
}

void BallContainer::onNews(const ResponseData& reply) {
    if (reply.ok() && JsonUtil::has(reply.data, "index")) {
        // The bubble that asked has yet to hear of this, and then brings the row in line.
        return eraseNews(JsonUtil::getIntValue(reply.data, "index"));
    }
    const Json::Value& pushed = JsonUtil::getDictionary(reply.data, "addNews");
    if (reply.ok() && pushed.isNull()) return;
    if (reply.ok()) addNews(pushed);
    // The remembered index is reset as it is read, so a second such reply erases nothing more.
    if (reply.ret == kStaleNews) eraseNews(std::exchange(currentRole().messageBallIndex, kNoNews));
    updateBallTag();
}

// Existing bubbles are reused, so they slide on from where they stand. The tag is the index in the
// news, not the place in the row: if records 0 and 2 qualify and 1 does not, the tags are 0 and 2
// but the places 0 and 1.
void BallContainer::updateBallTag() {
    const std::vector<MsgBody>& news = currentRole().messageBalls;
    std::vector<Ref<MsgBall>> spare = std::exchange(balls_, {});
    std::erase_if(spare, [](const auto& ball) { return !ball->parent(); });
    for (int index = 0; index < std::min<int>(std::ssize(news), kMostBubbles); ++index) {
        const MsgBody& record = news[index];
        if (record.type != NewsType::kRoomInvitation && record.type != NewsType::kFriendRequest) continue;
        const auto known = std::ranges::find_if(spare, [&record](const auto& ball) { return ball->standsFor(record); });
        MsgBall* ball = known != spare.end() ? known->get() : getMsgBall(record);
        ball->setTag(index);
        balls_.emplace_back(ball);
        // Taken out of spare so that it is neither matched twice nor removed below; balls_ already
        // holds it.
        if (known != spare.end()) spare.erase(known);
    }
    for (const auto& ball : spare) ball->removeFromParent();
    updateMsgBallPostion();
}

void BallContainer::updateMsgBallPostion() {
    for (int place = 0; place < getMsgBallNumber(); ++place) balls_[place]->ballRunAction(place);
}

}  // namespace kx
