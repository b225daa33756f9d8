// Key frames that pose named nodes over time: a layout's actions and an armature's movements.
#pragma once

#include <json/forwards.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace kx::ui {

struct Document;

/// One clip, bound to the nodes that it moves.
class Timeline {
public:
    /// How a node stood before any clip moved it.
    struct Rest {
        WeakRef<Node> node;
        Vec2 position;
        Vec2 scale;
        float rotation = 0;
        uint8_t opacity = 0;
        bool visible = true;
        std::string picture;
    };

    /// Values of the wrong type throw.
    explicit Timeline(const Json::Value& clip);
    void addTrack(const Rest& rest, const Json::Value& frames);

    void setLoops(bool loops) { loops_ = loops; }
    bool isOver() const { return !loops_ && time_ >= length_; }
    void seek(float seconds);
    /// True when that has reached the end of a round.
    bool advance(float seconds);

private:
    using Curve = float (*)(float);
    struct Property;
    struct Key {
        float time;
        Vec2 value;
        std::string picture;
        Curve curve;
    };
    struct Channel {
        Rest rest;
        const Property* property;
        std::vector<Key> keys;
    };

    void pose(const Channel& channel) const;

    std::vector<Channel> channels_;
    float length_ = 0;
    float time_ = 0;
    bool loops_ = false;
};

/// The clips of one file, for one tree that was built from it.
class Animator {
public:
    /// `section` is the file's key for its clips.
    Animator(std::shared_ptr<const Document> document, const char* section)
        : document_(std::move(document)), section_(section) {}

    /// Null for a clip that is unknown or malformed, which is logged.
    std::shared_ptr<Timeline> bind(std::string_view clip, Node* root);
    /// Puts back every node that a clip has been bound to.
    void restore() const;

private:
    const Timeline::Rest& restOf(Node* node);

    std::shared_ptr<const Document> document_;
    const char* section_;
    std::vector<Timeline::Rest> rests_;
};

}  // namespace kx::ui
