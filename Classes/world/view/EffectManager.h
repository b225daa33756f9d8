// The factory of short visual effects: frame animations, sparks, floating numbers and the battle's prompts.
// What it hands out is not yet in any parent; whatever is finite removes itself.
#pragma once

#include <limits>
#include <set>

#include "engine/base/StringMap.h"
#include "world/view/EffectAnim.h"

namespace kx {

class ArrawEffect;
class GoEffect;
class HitsEffect;
class SpeedLine;

/// 1 to 4: one more for each of the configured combo counts that has been reached.
int comboLevel(int hits);

class EffectManager {
public:
    static EffectManager& getInstance();

    /// Never null: a missing effect is logged, shows nothing and ends at once. A `lifeCount` of 0 loops for ever.
    /// Effects are drawn at half size, hence the usual scale of 2.
    EffectAnim* getAnimEffect(std::string_view name, int lifeCount, float scale = 2, int delayFrames = 0,
                              float framesPerSecond = 30);
    /// The length of one loop; 0 for a missing effect.
    int frameCount(std::string_view name) { return static_cast<int>(describe(name).frames.size()); }

    /// Digit pictures keep the blank sides of their glyphs; this spacing takes up that blank, whatever their size.
    static constexpr int kSnugDigits = std::numeric_limits<int>::min();
    /// A centred row of sheet frames, one a character; `frameFormat` has "%c" for it. The formats are ours, never
    /// from outside.
    static Sprite* getImageNumber(int value, std::string_view frameFormat, const char* numberFormat = "%d",
                                  bool cascadeOpacity = true, int spacing = kSnugDigits);
    /// The same after a plus sign.
    static Sprite* getImageNumberCarryAdd(int value, std::string_view frameFormat, const char* numberFormat = "%d",
                                          bool cascadeOpacity = true, int spacing = kSnugDigits);

    EffectAnim* getHurtEffect(int hits, Vec2 point, int roleId);
    static Node* getHurtNum(int value, Vec2 point, bool critical);
    static Node* getAddHPorMpNum(int value, Vec2 point, bool isMp);
    static Sprite* getDodgeEffect();
    static Sprite* getStormHitEffect();

    static HitsEffect* getHitsEffect();
    static GoEffect* getGoEffect();
    static ArrawEffect* getArrawEffect();
    static SpeedLine* getSpeedLineEffect();

    /// An effect's sheet is dropped when nobody has used it by the time another effect is asked for.
    void retainTexture(const std::string& png, const std::string& plist);
    void releaseTexture(const std::string& png);
    void releaseUnusedTexture();

    /// The last step of every floating effect.
    static Action* removeEffect();

private:
    struct SheetUse {
        std::string plist;
        int count = 0;
    };

    const EffectDescription& describe(std::string_view name);

    StringMap<EffectDescription> descriptions_;
    StringMap<SheetUse> uses_;
    std::set<std::string> waiting_;
};

}  // namespace kx
