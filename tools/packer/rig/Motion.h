// A motion file: a skeleton, named poses, and animations as key frames (docs/figures.md gives the format).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "packer/rig/Pose.h"

namespace packer::rig {

/// Gives the text of a figure's source file, its variables filled in.
using SourceReader = std::function<std::string(const std::string& name)>;

/// In the game's axes: heights count up from the ground.
struct Box {
    double left = 0, right = 0, bottom = 0, top = 0;

    bool operator==(const Box&) const = default;
};

/// How the in-betweens approach a key.
enum class Ease { Linear, In, Out, Smooth, Hold };

struct Key {
    int tick = 0;
    Ease ease = Ease::Linear;
    Pose pose;
    double advance = 0;  ///< how far the figure has moved forward since the animation began
    Box body;
    int skill = 0;  ///< fired on this tick alone; 0 for none
    Box attack;
};

/// What an animation shows and does on one tick.
struct Moment {
    Pose pose;
    double flutter = 0;  ///< where cloth is in its wave, in turns
    double advance = 0;
    Box body;
    int skill = 0;
    Box attack;
};

struct Animation {
    std::string name;
    int step = 2;           ///< ticks between two in-betweens
    std::vector<Key> keys;  ///< the first at tick 0; the last marks the end and is approached but not shown

    int ticks() const { return keys.back().tick; }
    Moment at(int tick) const;
};

struct Motion {
    Skeleton skeleton;
    std::map<std::string, Pose, std::less<>> poses;
    std::vector<Animation> animations;
};

/// Reads the file and those it uses. Throws, naming file and line, on a mistake.
Motion readMotion(const std::string& name, const SourceReader& read);

}  // namespace packer::rig
