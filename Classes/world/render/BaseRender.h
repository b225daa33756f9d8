// An entity's figure. Each tick it steps the animation, whose frames hold the boxes and events that the rules read;
// each drawn frame it shows where that has got to. Nothing in the first depends on the second.
#pragma once

#include "data/EntityDescribe.h"
#include "engine/scene/Sprite.h"

namespace kx {

class BaseEntity;
class Buff;
class FilterSprite;

class BaseRender : public Sprite {
public:
    /// The name of the node that holds the plate of `addNamePlate`.
    static constexpr std::string_view kNamePlateName = "namePlate";
    /// The names of what stands above the plate and keeps its place beside it: a role's title, an NPC's task marker.
    static constexpr std::string_view kTitleName = "roleTitle";
    static constexpr std::string_view kMarkerName = "taskMarker";

    /// On the current world's role layer.
    static BaseRender* create() { return make<BaseRender>(); }
    /// With a `parent` the figure stands in that node instead, outside any world, and is always drawn.
    explicit BaseRender(Node* parent = nullptr, int z = 0);

    virtual void initRender(BaseEntity* drawn);
    virtual void destroy();
    /// Start and stop the drawing.
    void onShow() { scheduleUpdate(); }
    void onHide() { unscheduleUpdate(); }

    /// The step of one tick.
    virtual void onTick(float /*dt*/) { updateAnime(); }
    /// The drawing of one frame.
    virtual void onFrame(float dt);
    void update(float elapsedSeconds) override { onFrame(elapsedSeconds); }
    /// Has the animation chosen again, after a change of suit.
    void setAnimDirty(bool dirty) { isAnimDirty_ = dirty; }

    /// Null before the first step, and in a state that has no animation.
    const AnimateFrame* currentFrame() const { return animate_ ? &animate_->frames[frameIndex_] : nullptr; }
    Rect getAttackRect() const { return placed(&AnimateFrame::attackRect); }
    Rect getBodyRect() const { return placed(&AnimateFrame::bodyRect); }
    /// Where the current frame puts the body's picture, from the entity's place on the ground.
    Vec2 bodyOffset() const { return offsetOf(&AnimateFrame::spritePos); }

    Sprite* getBodySprite() const;
    /// The top and the bottom of the body's picture, as last drawn.
    float getRoleRenderHeight() const;
    float getRoleRenderFlyHeight() const;

protected:
    virtual void updateAnime();
    virtual void updateRender();
    /// Before the first drawing: adds shadows and the like.
    virtual void firstUpdate() {}
    bool isInCurScreen() const;
    /// The animation is at its very beginning and is not held by a hit stop.
    bool isAtAnimationStart() const;
    /// Null unless the entity is a role.
    Buff* buff() const;
    bool isOnBody(const Touch& touch) const;

    void addShadow(Node* ring = nullptr);
    /// A dark plate with a name on it, above the figure. The label is its child with the tag `kNameTag`.
    Node* addNamePlate(const std::string& text, float fontSize, Color color);
    static constexpr int kNameTag = 1;

    BaseEntity* entity = nullptr;
    FilterSprite* body = nullptr;
    /// Above the ground, as of the last step.
    float flyHeight = 0;
    bool faceLeft = false;

private:
    void selectAnimation();
    void advance();
    void applyRootMotion();
    void endAnimation();
    void endTransformation();
    void playSoundEvents() const;
    void showPart(Sprite& part, const std::string& frameName);
    Rect placed(Rect AnimateFrame::*box) const;
    Vec2 offsetOf(Vec2 AnimateFrame::*point) const;

    bool isInWorld_;
    Sprite* front_;
    Sprite* back_;

    /// Whose animation plays, and which: another role's during a rage transformation.
    const EntityDescribe* source_ = nullptr;
    int sourceState_ = 0;
    int shownState_ = -1;
    const EntityAnimate* animate_ = nullptr;
    size_t frameIndex_ = 0;
    int frameTick_ = -1;
    /// Since the animation began or came round; the first is 1.
    int animTicks_ = 0;
    bool isAnimDirty_ = true;
    bool isTransforming_ = false;
    bool isFirstUpdate_ = true;
    const AnimateFrame* drawnFrame_ = nullptr;
};

using PetRender = BaseRender;

}  // namespace kx
