// The stack of layers in which a world is drawn: view (shakes) > game (scrolls) > background, roles, red overlay.
#pragma once

#include "engine/scene/Layer.h"

namespace kx {

class BackgroundLayer;
class ScreenVeil;

/// The update priority of whatever follows the camera, so that it is never a frame behind.
constexpr int kAfterTheWorldTicks = 1;

/// Holds the entities' renders, which order themselves by depth.
class RoleLayer : public Layer {};

class BattleRoleLayer : public RoleLayer {
public:
    static BattleRoleLayer* create() { return make<BattleRoleLayer>(); }
};

/// The layer that the camera scrolls: the screen shows the world from minus its x.
class XMoveLayer : public Layer {
public:
    bool init() override;
    void update(float elapsedSeconds) override;

    BackgroundLayer* backgroundLayer() const { return background_; }
    RoleLayer* roleLayer() const { return roles_; }

    /// One step of the red overlay's pulse: up by 2 to 40, then down by 1 to 0.
    void beganLgColor();

private:
    Ref<BackgroundLayer> background_;
    Ref<RoleLayer> roles_;
    Ref<ScreenVeil> overlay_;
    int overlayStep_ = 0;
};

class CityGameLayer : public XMoveLayer {
public:
    static CityGameLayer* create() { return make<CityGameLayer>(); }
};

class BattleGameLayer : public XMoveLayer {
public:
    static BattleGameLayer* create() { return make<BattleGameLayer>(); }
};

/// The layer that is moved or shaken as a whole.
class YMoveLayer : public Layer {
public:
    XMoveLayer* gameLayer() const { return game_; }

protected:
    explicit YMoveLayer(XMoveLayer* game) : game_(addChild(game)) {}

private:
    Ref<XMoveLayer> game_;
};

class CityViewLayer : public YMoveLayer {
public:
    static CityViewLayer* create() { return make<CityViewLayer>(); }
    CityViewLayer() : YMoveLayer(CityGameLayer::create()) {}
};

class BattleViewLayer : public YMoveLayer {
public:
    static BattleViewLayer* create() { return make<BattleViewLayer>(); }
    BattleViewLayer() : YMoveLayer(BattleGameLayer::create()) {}
};

/// A colour over the whole screen, with a margin for shakes, for a child of the scrolling layer.
class ScreenVeil : public ColorLayer {
public:
    static ScreenVeil* create(Color color) { return make<ScreenVeil>(color); }
    explicit ScreenVeil(Color color);

    /// Keeps it on screen when the game layer stands at this x.
    void follow(float gameLayerX);
    /// A point given in shares of the screen, in the veil's own space.
    static Vec2 screenPoint(Vec2 shares);
};

}  // namespace kx
