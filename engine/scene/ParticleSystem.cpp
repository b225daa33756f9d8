/*
 * Reads a particle recipe from a property list, then bears, moves and draws the particles it
 * describes. A field missing from the list keeps the value the recipe already has. In update the
 * living move and age first, the expired are dropped, and then new ones are born into the free
 * places; draw derives size, spin and colour from each particle's age. After the last birth and
 * the last death the node can remove itself.
 */
#include "engine/scene/ParticleSystem.h"

#include <numbers>

#include "engine/base/Log.h"
#include "engine/base/VisualRandom.h"
#include "engine/io/PropertyList.h"
#include "engine/render/Renderer.h"

namespace kx {
namespace {

constexpr int kMostParticles = 5000;

template <size_t Count>
std::optional<std::array<float, Count>> numbersOf(const Json::Value& value) {
    std::array<float, Count> numbers{};
    // Nothing readable gives no value, and the read overloads then leave their field alone.
    if (PropertyList::readNumbers(value, numbers) == 0) return std::nullopt;
    return numbers;
}

void read(const Json::Value& value, float& field) {
    if (const auto numbers = numbersOf<1>(value)) field = numbers->front();
}

void read(const Json::Value& value, Vec2& field) {
    if (const auto numbers = numbersOf<2>(value)) field = {(*numbers)[0], (*numbers)[1]};
}

void read(const Json::Value& value, Varied& field) {
    if (const auto numbers = numbersOf<2>(value)) field = {(*numbers)[0], (*numbers)[1]};
}

void read(const Json::Value& value, ColorF& field) {
    if (const auto numbers = numbersOf<4>(value)) field = {(*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3]};
}

ParticleRecipe recipeOf(const Json::Value& list) {
    ParticleRecipe recipe;
    recipe.blend = list["additive"] == true ? Blend::Additive : Blend::Normal;
    auto count = static_cast<float>(recipe.count);
    // Read as a float and clamped before the cast: 8000 becomes 5000 and -3 becomes 0.
    read(list["count"], count);
    recipe.count = static_cast<int>(std::clamp<float>(count, 0, kMostParticles));
    read(list["rate"], recipe.rate);
    read(list["duration"], recipe.duration);
    read(list["gravity"], recipe.gravity);
    read(list["spread"], recipe.spread);
    read(list["life"], recipe.life);
    read(list["angle"], recipe.angle);
    read(list["speed"], recipe.speed);
    read(list["radialAcceleration"], recipe.radialAcceleration);
    read(list["tangentialAcceleration"], recipe.tangentialAcceleration);
    read(list["startSize"], recipe.startSize);
    // Has to stand between the two reads, so that a list with no end size falls back to the start
    // size it gave.
    recipe.endSize = recipe.startSize;
    read(list["endSize"], recipe.endSize);
    read(list["startSpin"], recipe.startSpin);
    read(list["endSpin"], recipe.endSpin);
    read(list["startColor"], recipe.startColor);
    read(list["endColor"], recipe.endColor);
    read(list["colorVariance"], recipe.colorVariance);
    return recipe;
}

float pick(Varied varied) {
    // {10, 2} gives a value between 8 and 12.
    return varied.value + VisualRandom::between(-varied.variance, varied.variance);
}

ColorF pick(ColorF color, ColorF variance) {
    return {pick({color.r, variance.r}), pick({color.g, variance.g}), pick({color.b, variance.b}),
            pick({color.a, variance.a})};
}

Color mix(ColorF from, ColorF to, float t) {
    const auto channel = [t](float a, float b) {
        // Clamped first, as variance can push a channel out of 0..1 and the cast could not hold
        // it; halfway from 0 to 1 gives 127.
        return static_cast<uint8_t>(std::clamp(a + (b - a) * t, 0.0f, 1.0f) * 255);
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

Vec2 heading(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

}  // namespace

ParticleSystem* ParticleSystem::create(std::string_view file) {
    const auto list = PropertyList::load(file);
    if (!list) {
        logMissing("particles", file);
        return nullptr;
    }
    ParticleRecipe recipe = recipeOf(*list);
    recipe.picture = SpriteFrame::ofFile(PropertyList::imagePath(file, *list));
    return recipe.picture ? make<ParticleSystem>(std::move(recipe)) : nullptr;
}

bool ParticleSystem::init() {
    // Births are capped at the count, so the list does not grow past this.
    particles_.reserve(recipe_.count);
    scheduleUpdate();
    return true;
}

void ParticleSystem::restart() {
    particles_.clear();
    elapsed_ = 0;
    owedBirths_ = 0;
    emitting_ = true;
    // removeFromParent cancels the update, so a system that removed itself needs it scheduled
    // again.
    scheduleUpdate();
}

ParticleSystem::Particle ParticleSystem::bear(Vec2 birthplace) const {
    // Above zero, because draw divides the age by the life.
    constexpr float kShortestLife = 0.01f;
    return {.offset = {pick({0, recipe_.spread.x}), pick({0, recipe_.spread.y})},
            .birthplace = birthplace,
            .velocity = heading(pick(recipe_.angle)) * pick(recipe_.speed),
            .age = 0,
            .life = std::max(kShortestLife, pick(recipe_.life)),
            .radial = pick(recipe_.radialAcceleration),
            .tangential = pick(recipe_.tangentialAcceleration),
            .startSize = pick(recipe_.startSize),
            .endSize = pick(recipe_.endSize),
            .startSpin = pick(recipe_.startSpin),
            .endSpin = pick(recipe_.endSpin),
            .startColor = pick(recipe_.startColor, recipe_.colorVariance),
            .endColor = pick(recipe_.endColor, recipe_.colorVariance)};
}

void ParticleSystem::update(float elapsedSeconds) {
    for (Particle& particle : particles_) {
        const float distance = particle.offset.length();
        // A particle right on its birthplace has no outward direction; only gravity pushes it.
        const Vec2 outward = distance > 0 ? particle.offset / distance : Vec2{};
        const Vec2 push =
            recipe_.gravity + outward * particle.radial + Vec2{-outward.y, outward.x} * particle.tangential;
        particle.velocity += push * elapsedSeconds;
        particle.offset += particle.velocity * elapsedSeconds;
        particle.age += elapsedSeconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    if (emitting_) {
        const auto most = static_cast<float>(recipe_.count);
        // With no rate given, the full count is spread over one mean life: 100 particles living 2
        // seconds make 50 a second. The larger divisor keeps a life of zero from dividing by zero.
        const float rate =
            recipe_.rate > 0 ? recipe_.rate : most / std::max(recipe_.life.value, elapsedSeconds + 1e-3f);
        // Carries fractions over: 50 a second for 0.016 s owes 0.8 and bears none; the next frame
        // owes 1.6, bears one and keeps 0.6. The cap by free places stops a debt from piling up
        // while the system is full.
        owedBirths_ = std::min(owedBirths_ + rate * elapsedSeconds, most - static_cast<float>(particles_.size()));
        for (const Vec2 here = toWorld({}); owedBirths_ >= 1; --owedBirths_) particles_.push_back(bear(here));
        elapsed_ += elapsedSeconds;
        // A negative duration never ends; zero allows one update of births.
        emitting_ = recipe_.duration < 0 || elapsed_ < recipe_.duration;
    } else if (particles_.empty() && removesItself_) {
        removeFromParent();
    }
}

void ParticleSystem::draw(Renderer& renderer, const Placement& placement) {
    if (!recipe_.picture) return;
    Paint paint{recipe_.picture->texture(), recipe_.picture->region(), {}, placement.opacity, recipe_.blend};
    for (const Particle& particle : particles_) {
        const float t = particle.age / particle.life;
        const float half = std::max(0.0f, std::lerp(particle.startSize, particle.endSize, t)) / 2;
        // Half of one side, with the angle negated so that a positive spin turns clockwise, like a
        // node's rotation.
        const Vec2 across = heading(-std::lerp(particle.startSpin, particle.endSpin, t)) * half;
        const Vec2 right = placement.toWorld.turn(across);
        const Vec2 up = placement.toWorld.turn({-across.y, across.x});
        // A free particle stays with the world place where it was born; otherwise it follows the
        // emitter. Its offset turns with the emitter in both cases.
        const Vec2 emitter = motion_ == Motion::Free ? particle.birthplace : placement.toWorld.origin;
        const Vec2 centre = emitter + placement.toWorld.turn(particle.offset);
        paint.color = mix(particle.startColor, particle.endColor, t);
        renderer.drawQuad({centre - right - up, centre + right - up, centre + right + up, centre - right + up}, paint);
    }
}

}  // namespace kx
