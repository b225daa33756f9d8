/*
 * Loads effect descriptions by name, builds effects from them and counts the users of their
 * sheets. A description is read once and kept, since live effects refer to it. EffectAnim retains
 * its sheet when built and releases it when destroyed; a sheet without users waits until the next
 * retain, which unloads it if nobody has come back to it.
 */
#include "world/view/EffectManager.h"

#include <fmt/format.h>

#include "data/JsonUtil.h"
#include "data/SysConfig.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/base/VisualRandom.h"
#include "engine/io/Files.h"
#include "world/view/HitsEffect.h"
#include "world/view/PromptEffects.h"

namespace kx {
namespace {

constexpr int kHighestComboLevel = 4;
constexpr int kFirstMonsterId = 100;

EffectDescription loadDescription(std::string_view name) {
    const std::string stem = fmt::format("anim/effect/{0}/{0}", name);
    EffectDescription description{.png = stem + ".png", .plist = stem + ".plist"};
    const auto root = JsonUtil::parseJson(Files::read(stem + ".json").value_or(""));
    if (!root) {
        logMissing("effect", name);
        return description;
    }
    description.box = {JsonUtil::getFloatValue(*root, "w"), JsonUtil::getFloatValue(*root, "h")};
    // Without an anchor in the file the box's centre is used, which puts the picture right on the
    // node's position.
    description.anchor = {JsonUtil::getFloatValue(*root, "x", description.box.centre().x),
                          JsonUtil::getFloatValue(*root, "y", description.box.centre().y)};
    for (const Json::Value& frame : JsonUtil::elements(*root, "data")) {
        description.frames.push_back({JsonUtil::getStringValue(frame, "p"), JsonUtil::getIntValue(frame, "x"),
                                      JsonUtil::getIntValue(frame, "y")});
    }
    return description;
}

}  // namespace

int comboLevel(int hits) {
    // The thresholds' order does not matter. If they were 10, 20 and 30, 25 hits would reach two
    // and give level 3.
    const auto reached =
        std::ranges::count_if(SysConfig::hitsLevel, [hits](int threshold) { return hits >= threshold; });
    return std::min(1 + static_cast<int>(reached), kHighestComboLevel);
}

EffectManager& EffectManager::getInstance() {
    return singleton<EffectManager>();
}

const EffectDescription& EffectManager::describe(std::string_view name) {
    const auto found = descriptions_.find(name);
    // A failed load is stored as well, so a missing effect is logged once and not read again.
    return (found != descriptions_.end() ? found : descriptions_.emplace(name, loadDescription(name)).first)->second;
}

EffectAnim* EffectManager::getAnimEffect(std::string_view name, int lifeCount, float scale, int delayFrames,
                                         float framesPerSecond) {
    auto* effect = EffectAnim::createWithFrameInfo(describe(name), {lifeCount, scale, delayFrames, framesPerSecond});
    effect->setName(std::string(name));
    return effect;
}

EffectAnim* EffectManager::getHurtEffect(int hits, Vec2 point, int roleId) {
    constexpr int kLongestDelayFrames = 10;
    // Ids from 100 on share the sparks of role 1: at level 2, role 3 gets "hit3_2" and 105 gets
    // "hit1_2".
    const std::string name = fmt::format("hit{}_{}", roleId < kFirstMonsterId ? roleId : 1, comboLevel(hits));
    EffectAnim* spark = getAnimEffect(name, 1, 2, VisualRandom::below(kLongestDelayFrames));
    spark->setPosition(point);
    // Multiplies with the inner picture's scale of 2, giving 1.6 to 2.4.
    spark->setScale(VisualRandom::between(0.8f, 1.2f));
    return spark;
}

HitsEffect* EffectManager::getHitsEffect() {
    return make<HitsEffect>();
}

GoEffect* EffectManager::getGoEffect() {
    return make<GoEffect>();
}

ArrawEffect* EffectManager::getArrawEffect() {
    return make<ArrawEffect>();
}

SpeedLine* EffectManager::getSpeedLineEffect() {
    return make<SpeedLine>();
}

void EffectManager::retainTexture(const std::string& png, const std::string& plist) {
    SheetUse& use = uses_[png];
    if (use.count++ == 0) {
        use.plist = plist;
        FrameCache::instance().addSheet(plist);
    }
    // Has to follow the count above, or a waiting sheet that is wanted again would be unloaded
    // here.
    releaseUnusedTexture();
}

void EffectManager::releaseTexture(const std::string& png) {
    const auto use = uses_.find(png);
    if (use != uses_.end() && --use->second.count == 0) waiting_.insert(png);
}

void EffectManager::releaseUnusedTexture() {
    for (const std::string& png : waiting_) {
        const auto use = uses_.find(png);
        // A waiting sheet may have found a new user since; its count decides.
        if (use == uses_.end() || use->second.count > 0) continue;
        FrameCache::instance().removeSheet(use->second.plist);
        uses_.erase(use);
    }
    waiting_.clear();
}

}  // namespace kx
