// A world's parallax background, and the camera that follows the local role.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace kx {

struct BackgroundDescribe;
class XMoveLayer;

/// One horizontally tiled strip.
class BackgroundRender : public Node {
public:
    static BackgroundRender* create() { return make<BackgroundRender>(); }

    /// A factor of 1 moves with the world, 0 stands still on screen. False when the picture is missing.
    bool initBgRender(std::string_view path, float speedFactor);
    void onShow();
    void onHide() { unscheduleUpdate(); }
    void destroy() { removeFromParent(); }

    /// Places the strip for a game layer at this x.
    void follow(float gameLayerX);
    /// Lays the tiles so that they cover the screen.
    void update(float elapsedSeconds) override;

private:
    float tileWidth_ = 0;
    float speedFactor_ = 1;
    float gameLayerX_ = 0;
};

/// What the camera looks at, in world points.
struct CameraView {
    float left = 0;  ///< The world x at the screen's left edge.
    float width = 0;
    float leftSide = 0;
    float rightSide = 0;
    float roleX = 0;
};

/// The left edge that centres the role as far as the sides allow.
float centredLeftEdge(const CameraView& view);
/// The left edge one tick nearer to that: 15 points at most, unless the role would come within 200 of an edge.
float followingLeftEdge(const CameraView& view);

class BackgroundEntity : public Object {
public:
    static BackgroundEntity* create() { return make<BackgroundEntity>(); }

    /// Puts the strips into the current scene.
    void initBg(int bgId);
    /// Null for an unknown id.
    const BackgroundDescribe* description() const { return description_; }

    void onTick(float /*seconds*/) { sceneAdjust(); }
    void sceneAdjust();
    /// Centres the local role at once.
    void sceneJustAtOnce();

    void onShow();
    void onHide();
    void destroy();

private:
    void scrollTo(float leftEdge);

    const BackgroundDescribe* description_ = nullptr;
    Ref<XMoveLayer> gameLayer_;
    std::vector<Ref<BackgroundRender>> strips_;
};

}  // namespace kx
