// An emitter of small moving pictures, described by a property list.
#pragma once

#include "engine/render/Blend.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace kx {

/// Each particle draws its own value within the variance around the value.
struct Varied {
    float value = 0;
    float variance = 0;
};

struct ParticleRecipe {
    Ref<SpriteFrame> picture;
    Blend blend = Blend::Normal;
    int count = 50;       ///< The most that are alive at once.
    float rate = 0;       ///< Per second; 0 keeps `count` alive.
    float duration = -1;  ///< Seconds of emitting; negative is endless.
    Vec2 gravity;
    Vec2 spread;  ///< Variance of the starting point.
    Varied life{1, 0};
    Varied angle{90, 0};  ///< Degrees counter-clockwise from the right.
    Varied speed;
    Varied radialAcceleration;
    Varied tangentialAcceleration;
    Varied startSize{16, 0};
    Varied endSize{16, 0};
    Varied startSpin;
    Varied endSpin;
    ColorF startColor{1, 1, 1, 1};
    ColorF endColor{1, 1, 1, 0};
    ColorF colorVariance;
};

class ParticleSystem : public Node {
public:
    enum class Motion {
        Free,     ///< Particles stay where they are in the world when the emitter moves. The default.
        Grouped,  ///< They move with it.
    };

    /// Null for a missing file or picture, which is logged.
    static ParticleSystem* create(std::string_view file);
    explicit ParticleSystem(ParticleRecipe recipe) : recipe_(std::move(recipe)) {}
    bool init() override;

    /// Changes apply to the particles born afterwards.
    ParticleRecipe& recipe() { return recipe_; }
    void setMotion(Motion motion) { motion_ = motion; }
    /// Leaves its parent when it has stopped emitting and the last particle has died.
    void setRemovesItself(bool removes) { removesItself_ = removes; }
    void stopEmitting() { emitting_ = false; }
    void restart();
    size_t particleCount() const { return particles_.size(); }

    void update(float elapsedSeconds) override;

protected:
    void draw(Renderer& renderer, const Placement& placement) override;

private:
    struct Particle {
        Vec2 offset;      // From the emitter as it stood at the birth.
        Vec2 birthplace;  // The emitter then, in world space.
        Vec2 velocity;
        float age, life, radial, tangential, startSize, endSize, startSpin, endSpin;
        ColorF startColor, endColor;
    };

    Particle bear(Vec2 birthplace) const;

    ParticleRecipe recipe_;
    std::vector<Particle> particles_;
    Motion motion_ = Motion::Free;
    float elapsed_ = 0;
    float owedBirths_ = 0;
    bool emitting_ = true;
    bool removesItself_ = false;
};

}  // namespace kx
