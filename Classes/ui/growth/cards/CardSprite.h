// The large face of a card or a piece of equipment: picture, frame, stars, name and sparkles.
#pragma once

#include "engine/scene/Sprite.h"
#include "ui/growth/cards/Growable.h"

namespace kx {

/// 210 x 290 and anchored at its centre, with the name hanging below. It fades as a whole, and swells under a finger.
/// An unknown id or number gives the bare frame.
class CardSprite : public Sprite {
public:
    static CardSprite* createWithCardID(const std::string& id, GrowableKind kind);
    /// Of something that the role owns.
    static CardSprite* createWithCardID(int number, GrowableKind kind);
    CardSprite();

    /// Draws the face anew, with its name and its boss shown. Children that the caller has added stay.
    void initWithCardID(const std::string& id, GrowableKind kind);

    void SetCallBack(std::function<void(CardSprite*)> callback) { callback_ = std::move(callback); }
    /// On at first, at the priority of a window's lists.
    void SetTouchEnabled(bool enabled) { setTouchEnabled(enabled); }
    void SetBossVisible(bool visible);
    void SetCardNameVisible(bool visible);

    /// The caller's own number.
    int getIndex() const { return index_; }
    void setIndex(int index) { index_ = index; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override { setPressed(containsWorldPoint(touch.location)); }
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& /*touch*/) override { setPressed(false); }

protected:
    /// Replaces the face by the frame, the picture and the name, which stands at that share of the height.
    void makeCard(const GrowableLook& look, float nameHeight);
    /// Adds something that goes with the face when that is drawn anew.
    Node* addPart(Node* part, Vec2 position, int z = 0);
    void addBadge(std::string_view picture);

private:
    void addStars(const GrowableLook& look);
    void setCardAni(int color);
    void setPressed(bool pressed);

    std::vector<Ref<Node>> parts_;
    Ref<Node> nameLabel_;
    Ref<Node> boss_;
    std::function<void(CardSprite*)> callback_;
    int index_ = 0;
    bool pressed_ = false;
};

/// A plainer face for equipment, without stars or sparkles.
class EquipSprite : public CardSprite {
public:
    static EquipSprite* create(const std::string& id);
};

}  // namespace kx
