// The bubbles of news that waits for an answer: an invitation to a room, or a friend request.
#pragma once

#include "core/player/RoleRecords.h"
#include "engine/ui/Button.h"

namespace kx {

struct ResponseData;

namespace NewsType {
constexpr int kRoomInvitation = 1;
constexpr int kFriendRequest = 2;
}  // namespace NewsType

/// Its tag is its record's present index in the role's news.
class MsgBall : public ui::Button {
public:
    /// The bubble waits just off the screen's right edge. It calls `settled` when its news has been answered.
    static MsgBall* create(const MsgBody& news, std::function<void()> settled) {
        return make<MsgBall>(news, std::move(settled));
    }
    MsgBall(MsgBody news, std::function<void()> settled) : news_(std::move(news)), settled_(std::move(settled)) {}
    bool init() override;

    bool standsFor(const MsgBody& news) const;
    /// Slides to that place in the row.
    void ballRunAction(int place);

private:
    Vec2 getRunPostion(int place) const;
    void onBtnClick();
    void onMessageCallback(const ResponseData& reply);
    void addTip(bool stillListed);
    void removeTip(bool stillListed);

    /// A copy: the list may have changed by the time the player answers.
    MsgBody news_;
    std::function<void()> settled_;
    int place_ = -1;
    bool sent_ = false;
};

/// The row of bubbles: one for each invitation and friend request among the first five news.
class BallContainer : public Node {
public:
    static BallContainer* create() { return make<BallContainer>(); }
    void onEnter() override;

    /// Brings the bubbles, their tags and their places in line with the role's news.
    void updateBallTag();
    int getMsgBallNumber() const { return static_cast<int>(balls_.size()); }

private:
    MsgBall* getMsgBall(const MsgBody& news);
    void updateMsgBallPostion();
    void onNews(const ResponseData& reply);

    std::vector<Ref<MsgBall>> balls_;
};

}  // namespace kx
