/*
 * Reads motion files into a skeleton, poses and animations, and works out what an animation shows
 * at a given tick. The parser goes line by line in a single pass and used files add to the same
 * state, so a joint, pose or move must be defined before a line names it. Keys store complete
 * poses, each starting from the one before. Sampling then needs only the two keys around a tick:
 * it blends their poses and takes boxes and skills from the earlier one.
 */
#include "packer/rig/Motion.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <iterator>
#include <span>
#include <sstream>
#include <stdexcept>

namespace packer::rig {
namespace {

using Words = std::span<const std::string>;

/// Cloth waves about this often; the period is fitted to each animation so that loops close.
constexpr double kFlutterTicks = 16;
// Ends files that use each other in a circle, and limits honest nesting as well.
constexpr int kDeepestUse = 8;

// There is no word for linear, because each key starts with it.
const std::map<std::string, Ease, std::less<>> kEases{
    {"in", Ease::In}, {"out", Ease::Out}, {"smooth", Ease::Smooth}, {"hold", Ease::Hold}};

double eased(Ease ease, double t) {
    switch (ease) {
        case Ease::In: return t * t;
        case Ease::Out: return 1 - (1 - t) * (1 - t);
        case Ease::Smooth: return t * t * (3 - 2 * t);
        case Ease::Hold: return 0;
        case Ease::Linear: break;
    }
    return t;
}

// The whole text must be a number, so "12a" and an empty text are refused. The decimal point does
// not depend on the locale.
double number(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        throw std::runtime_error(fmt::format("'{}' is not a number", text));
    }
    return value;
}

/// Reads "1,2,3" into the first members named; the others keep their defaults.
template <class Record>
Record record(const std::string& text, std::initializer_list<double Record::*> members) {
    Record result;
    std::istringstream list(text);
    auto member = members.begin();
    for (std::string item; std::getline(list, item, ','); ++member) {
        if (member == members.end()) throw std::runtime_error(fmt::format("too many numbers in '{}'", text));
        result.** member = number(item);
    }
    return result;
}

// The order is left, right, bottom, top, so "-20,20,0,90" is 40 wide and 90 high.
Box box(const std::string& text) {
    return record<Box>(text, {&Box::left, &Box::right, &Box::bottom, &Box::top});
}

// "0,0,30" sets only the turn; scale and opacity keep their defaults.
JointPose jointPose(const std::string& text) {
    return record<JointPose>(text, {&JointPose::x, &JointPose::y, &JointPose::turn, &JointPose::scaleX,
                                    &JointPose::scaleY, &JointPose::opacity});
}

// Reads one motion and is then used up, since parse() moves the result out.
class Parser {
public:
    explicit Parser(const SourceReader& read) : read_(read) {}

    Motion parse(const std::string& name) {
        file(name, 0);
        for (const Animation& animation : motion_.animations) {
            // An animation is sampled between two keys, so one key is not enough. Moves are not
            // checked themselves, only the animations made from them.
            if (animation.keys.size() < 2) {
                throw std::runtime_error(fmt::format("{}: {} needs a first and a last key", name, animation.name));
            }
        }
        return std::move(motion_);
    }

private:
    void file(const std::string& name, int depth) {
        if (depth > kDeepestUse) throw std::runtime_error(name + " uses itself");
        std::istringstream text(read_(name));
        std::string line;
        for (int lineNumber = 1; std::getline(text, line); ++lineNumber) {
            std::istringstream stream(line);
            const std::vector<std::string> words{std::istream_iterator<std::string>(stream), {}};
            // A comment must begin its line; a # further on is read as a word.
            if (words.empty() || words[0].starts_with('#')) continue;
            try {
                statement(words[0], Words(words).subspan(1), depth);
            } catch (const std::runtime_error& error) {
                // Each file on the way adds its name and line in front, so a fault in a used file
                // reads like a.motion:3: b.motion:7: no joint arm.
                throw std::runtime_error(fmt::format("{}:{}: {}", name, lineNumber, error.what()));
            }
        }
    }

    // A line that starts with a digit is a key. A known verb with the wrong number of words falls
    // through to the error at the end.
    void statement(const std::string& verb, Words words, int depth) {
        if (std::isdigit(static_cast<unsigned char>(verb[0]))) return key(static_cast<int>(number(verb)), words);
        if (verb == "use" && words.size() == 1) return file(words[0], depth + 1);
        if (verb == "joint" && words.size() == 4) return joint(words);
        if (verb == "pose" && !words.empty()) return pose(words[0], words.subspan(1));
        if (verb == "anim" && !words.empty()) return animation(motion_.animations, words[0], words.subspan(1));
        if (verb == "move" && !words.empty()) return animation(moves_, words[0], words.subspan(1));
        if (verb == "hull" && words.size() == 1) {
            hull_ = box(words[0]);
            return;
        }
        throw std::runtime_error(fmt::format("cannot read this '{}' line", verb));
    }

    bool isJoint(const std::string& name) const { return std::ranges::count(motion_.skeleton, name, &Joint::name); }

    void joint(Words words) {
        const std::string parent = words[1] == "-" ? "" : words[1];
        // Since the parent must be there already, the skeleton always lists parents before their
        // children.
        if (!parent.empty() && !isJoint(parent)) throw std::runtime_error("no joint " + parent);
        motion_.skeleton.push_back({words[0], parent, {number(words[2]), number(words[3])}});
    }

    void pose(const std::string& name, Words words) {
        Pose pose;
        for (const std::string& word : words) set(pose, word);
        // Keys and poses hold copies, so giving a name a new pose affects only the lines that
        // follow.
        motion_.poses[name] = std::move(pose);
    }

    /// An animation named again replaces the one that a used file gave.
    void animation(std::vector<Animation>& list, const std::string& name, Words options) {
        Animation added;
        for (const std::string& option : options) {
            const std::string value = option.substr(option.find('=') + 1);
            if (option.starts_with("like=")) {
                const auto move = std::ranges::find(moves_, value, &Animation::name);
                if (move == moves_.end()) throw std::runtime_error("no move " + value);
                // This replaces all that was set so far, the step included, so `like` must stand
                // before the other options.
                added = *move;
            } else if (option.starts_with("skill=")) {
                // Only keys that already fire a skill get the new one: skills 0, 5, 0 with skill=7
                // become 0, 7, 0.
                for (Key& key : added.keys) key.skill = key.skill == 0 ? 0 : static_cast<int>(number(value));
            } else if (option.starts_with("step=")) {
                // At least 1, because sampling takes a remainder by the step.
                added.step = std::max(1, static_cast<int>(number(value)));
            } else {
                throw std::runtime_error("unknown option " + option);
            }
        }
        // Set after the options, as `like` brings the move's name along.
        added.name = name;
        std::erase_if(list, [&](const Animation& other) { return other.name == name; });
        // Changing a list can move its elements, so the pointer is set anew each time. Keys that
        // follow an animation made from a move continue after the move's last tick.
        open_ = &list.emplace_back(std::move(added));
    }

    /// A key starts as a copy of the one before it.
    void key(int tick, Words words) {
        if (!open_) throw std::runtime_error("a key outside any animation");
        std::vector<Key>& keys = open_->keys;
        // The first key is at 0 and each later one is strictly higher; sampling divides by the
        // distance between them.
        if (keys.empty() ? tick != 0 : tick <= keys.back().tick) throw std::runtime_error("ticks must rise from 0");
        Key key = keys.empty() ? Key{} : keys.back();
        if (keys.empty()) key.body = hull_;
        key.tick = tick;
        // The ease and the skill belong to one key alone and are not carried on. The ease shapes
        // the way to this key from the one before.
        key.ease = Ease::Linear;
        key.skill = 0;
        for (const std::string& word : words) set(key, word);
        keys.push_back(std::move(key));
    }

    void set(Key& key, const std::string& word) const {
        const std::string value = word.substr(word.find('=') + 1);
        // The whole word is compared, and before poses are tried, so a pose named like an ease
        // cannot be used in a key.
        if (const auto ease = kEases.find(word); ease != kEases.end()) {
            key.ease = ease->second;
        } else if (word.starts_with("advance=")) {
            key.advance = number(value);
        } else if (word.starts_with("hull=")) {
            key.body = box(value);
        } else if (word.starts_with("skill=")) {
            key.skill = static_cast<int>(number(value));
        } else if (word.starts_with("reach=")) {
            key.attack = box(value);
        } else {
            set(key.pose, word);
        }
    }

    /// A word is a pose's name, `joint=numbers` or `switch:value`.
    void set(Pose& pose, const std::string& word) const {
        const size_t mark = word.find_first_of("=:");
        const std::string name = word.substr(0, mark);
        if (mark == std::string::npos) {
            const auto named = motion_.poses.find(name);
            if (named == motion_.poses.end()) throw std::runtime_error("no pose " + name);
            pose.apply(named->second);
        } else if (word[mark] == ':') {
            pose.switches[name] = word.substr(mark + 1);
        } else if (isJoint(name)) {
            // The joint's values are replaced as a whole: arm=5 after arm=0,0,30 puts the turn
            // back to its default.
            pose.joints[name] = jointPose(word.substr(mark + 1));
        } else {
            throw std::runtime_error("no joint " + name);
        }
    }

    const SourceReader& read_;
    Motion motion_;
    std::vector<Animation> moves_;  ///< not baked themselves, but there for animations to be like
    Animation* open_ = nullptr;     ///< where keys go
    // The body box with which the first key of each later animation starts.
    Box hull_;
};

}  // namespace

Moment Animation::at(int tick) const {
    // Finds the first key after the tick, and the one before it is in force. With keys at 0, 6 and
    // 12, tick 6 already belongs to the stretch from 6 to 12.
    const auto next = std::ranges::upper_bound(keys, std::clamp(tick, 0, ticks() - 1), {}, &Key::tick);
    const Key& key = *(next - 1);
    // Takes the time as an argument because the pose and the advance use different ones. With a
    // step of 3 and a key at 6, tick 10 shows the pose of tick 9 but has the advance of tick 10.
    const auto progress = [&](int when) {
        return eased(next->ease, static_cast<double>(when - key.tick) / (next->tick - key.tick));
    };
    // The picture changes every `step` ticks, but the figure moves on each.
    const int shown = next->ease == Ease::Hold ? key.tick : tick - (tick - key.tick) % step;
    // A whole number of waves, and at least one: 40 ticks give 2.5, rounded to 3, and 5 ticks give
    // 1.
    const double waves = std::max(1.0, std::round(ticks() / kFlutterTicks));
    // A skill and its attack box exist only on the very tick of their key, so a key may carry an
    // old reach without striking.
    const bool strikes = tick == key.tick && key.skill != 0;
    return {.pose = blend(key.pose, next->pose, progress(shown)),
            .flutter = waves * shown / ticks(),
            .advance = std::lerp(key.advance, next->advance, progress(tick)),
            .body = key.body,
            .skill = strikes ? key.skill : 0,
            .attack = strikes ? key.attack : Box{}};
}

Motion readMotion(const std::string& name, const SourceReader& read) {
    return Parser(read).parse(name);
}

}  // namespace packer::rig
