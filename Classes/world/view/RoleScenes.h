// The scenes that hold a world, and advance it in fixed steps.
#pragma once

#include "engine/scene/Layer.h"

namespace kx {

class BackgroundLayer;
class ControlLayer;
class RoleLayer;
class XMoveLayer;
class YMoveLayer;
struct SkillAddOn;

/// One tick of a world at normal speed.
constexpr float kWorldStepSeconds = 0.033333335f;

class BaseRoleScene : public Scene {
public:
    /// Builds the layers, for the world that `BattleManager` holds.
    virtual void initLayer() = 0;
    /// Takes them down again.
    virtual void stop();

    /// These are null before `initLayer` and after `stop`.
    YMoveLayer* viewLayer() const { return view_; }
    XMoveLayer* gameLayer() const;
    RoleLayer* roleLayer() const;
    BackgroundLayer* backgroundLayer() const;
    ControlLayer* controlLayer() const { return controls_; }

    /// 1 is normal, less is slow motion, 0 pauses the world. Actions and effects are not affected.
    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }

    void onEnterFinished() override;
    void onExitStarted() override;
    void update(float elapsedSeconds) override;

protected:
    void addViewLayer(YMoveLayer* view);
    void addSceneEffect();
    void addControlLayer(ControlLayer* controls);

private:
    Ref<YMoveLayer> view_;
    ControlLayer* controls_ = nullptr;
    float accumulator_ = 0;
    float speed_ = 1;
};

class CityScene : public BaseRoleScene {
public:
    static CityScene* create() { return make<CityScene>(); }

    void initLayer() override;
};

class BattleScene : public BaseRoleScene {
public:
    static BattleScene* create() { return make<BattleScene>(); }

    void initLayer() override;
    /// Shakes the view by the "yb" of a skill's quake settings.
    void screenQuake(const SkillAddOn& quake);

    /// The result screen, once the battle has one.
    Ref<Node> endLayer;
};

}  // namespace kx
