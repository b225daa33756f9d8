// What every animated thing's record shares: its animations and sprite sheets, loaded on demand.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace kx {

class TextureLoader;

/// The x of the two boxes, the sprite and the two effects is relative to the entity's anchor in this frame.
struct AnimateFrame {
    int index = 0;
    int last = 0;  ///< How many ticks the frame shows.
    Rect bodyRect;
    Rect attackRect;
    int event = 0;  ///< The skill fired at this frame; 0 for none.
    std::string spriteId;
    std::string effectId;  ///< Empty for none.
    std::string effectBId;
    Vec2 spritePos;
    Vec2 effectPos;
    Vec2 effectBPos;
    Vec2 move;  ///< Of the anchor, since the frame before.
    Vec2 hq1Pos;
    Vec2 hq2Pos;
};

struct EntityAnimate {
    std::vector<AnimateFrame> frames;
};

/// A player role gets only its small sheet.
constexpr int kDetailReduced = 1;
/// Every sheet, and the skills that the frames fire.
constexpr int kDetailFull = 2;

/// The record itself is read-only; what is loaded is a cache behind it, which is why loading is `const`.
/// A variant is a fashion id; one outside 0 to 2 counts as 0. Main thread only.
class EntityDescribe {
public:
    static constexpr int kVariants = 3;
    static constexpr int kAllVariants = -1;

    EntityDescribe() = default;
    EntityDescribe(const EntityDescribe&) = default;
    EntityDescribe(EntityDescribe&&) = default;
    EntityDescribe& operator=(const EntityDescribe&) = default;
    EntityDescribe& operator=(EntityDescribe&&) = default;
    /// One that the world still tracks hands its sheets over to the world.
    virtual ~EntityDescribe();

    /// With `real` the sheets start loading; without, they are only lined up for a later real load.
    virtual void load(int detail, bool real, int variant = 0) const;
    /// Completes, before it returns, every sheet that is still loading in the background.
    void finishLoading() const;
    /// Drops the sheets of every variant. The animations stay.
    void unload() const;
    /// A variant that was never really loaded is incomplete, but is left out of `kAllVariants`.
    bool isLoadComplete(int variant) const;

    /// Null before the variant's first load, or when it has no such animation. The pointer stays valid for good.
    const EntityAnimate* getAnimate(int state, int variant = 0) const;

    virtual std::string getRootDir() const { return {}; }
    virtual int getState(std::string_view /*name*/) const { return -1; }

    std::string keyName;  ///< The stem of its files; empty when it has no animations.
    bool isExplosive = false;

private:
    struct Variant {
        int detailLevel = 0;
        bool isStarted = false;
        bool isPreloaded = false;
        std::vector<Ref<TextureLoader>> textureLoaders;
        std::vector<Ref<TextureLoader>> preloadLoaders;
        std::unordered_map<int, EntityAnimate> animations;
        std::vector<int> events;  ///< The skills that the animations fire.
    };

    virtual bool hasReducedSheet() const { return false; }
    std::string fileStem(int variant) const;
    void raiseDetail(int detail, bool real, int variant) const;
    void readAnimations(int variant) const;
    std::vector<Ref<TextureLoader>> findSheets(int detail, int variant) const;
    void start(const std::vector<Ref<TextureLoader>>& sheets, int variant) const;

    mutable std::array<Variant, kVariants> variants_;
};

}  // namespace kx
