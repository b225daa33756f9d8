// The sounds that belong to single frames of an animation.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace kx {

struct SoundEventDesc {
    std::string keyName;
    int state = 0;
    std::unordered_map<int, std::string> frameSounds;  ///< By frame index.
};

/// Most frames have no sound, so no miss is logged.
struct SoundEventLib {
    static void initialize();
    static const SoundEventDesc* getSoundEventDesc(std::string_view keyName, int state);
    static const std::string* getSound(std::string_view keyName, int state, int frame);
    /// True when the frame has a sound.
    static bool playSoundEvent(std::string_view keyName, int state, int frame);
};

}  // namespace kx
