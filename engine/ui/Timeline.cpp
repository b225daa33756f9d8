/*
 * Plays key-framed clips on nodes and can put those nodes back afterwards. Animator::bind reads a
 * clip from the document, finds the node for each track and passes it to addTrack, which makes one
 * channel for each property that the frames mention. From then on seek and advance set the time
 * and pose each channel. The rests kept by the Animator are both the base for relative movement
 * and the state that restore returns to.
 */
#include "engine/ui/Timeline.h"

#include <fmt/format.h>

#include "engine/ui/Document.h"
#include "engine/ui/Widget.h"

namespace kx::ui {
namespace {

constexpr float cube(float t) {
    return t * t * t;
}

// Each curve maps 0 to 0 and 1 to 1. "back" overshoots on the way: at t = 0.6 it gives about 1.1.
// The empty name is what a frame without "ease" reads as, so such a frame moves evenly.
constexpr std::pair<std::string_view, float (*)(float)> kCurves[] = {
    {"", [](float t) { return t; }},
    {"in", [](float t) { return t * t; }},
    {"out", [](float t) { return t * (2 - t); }},
    {"both", [](float t) { return t * t * (3 - 2 * t); }},
    {"back", [](float t) { return 1 + 2.7f * cube(t - 1) + 1.7f * (t - 1) * (t - 1); }},
};

auto curveNamed(const std::string& name) {
    for (const auto& [known, curve] : kCurves) {
        if (known == name) return curve;
    }
    Json::throwRuntimeError(fmt::format("unknown ease '{}'", name));
}

// Posing repeats the same picture on seek after seek, so one that is already displayed is not set
// again. Nodes that are no widgets are left alone.
void showPicture(Node& node, const std::string& picture) {
    auto* widget = dynamic_cast<Widget*>(&node);
    if (widget && widget->displayedPicture() != picture) widget->setPicture(picture);
}

}  // namespace

struct Timeline::Property {
    const char* key;
    // Whether values between two keys are interpolated; otherwise a key's value holds until the
    // next key.
    bool glides;
    void (*set)(Node& node, const Rest& rest, Vec2 value, const std::string& picture);
};

Timeline::Timeline(const Json::Value& clip) : length_(clip["length"].asFloat()), loops_(clip["loop"].asBool()) {}

void Timeline::addTrack(const Rest& rest, const Json::Value& frames) {
    using Text = const std::string&;
    // Static, because channels keep pointers to these entries after addTrack returns. The order
    // counts too: "by" is posed after "at", so in a track with both it decides the position.
    static constexpr Property kProperties[] = {
        {"at", true, [](Node& node, const Rest&, Vec2 value, Text) { node.setPosition(value); }},
        {"by", true, [](Node& node, const Rest& from, Vec2 value, Text) { node.setPosition(from.position + value); }},
        {"scale", true, [](Node& node, const Rest&, Vec2 value, Text) { node.setScale(value.x, value.y); }},
        {"rotate", true, [](Node& node, const Rest&, Vec2 value, Text) { node.setRotation(value.x); }},
        {"opacity", true,
         [](Node& node, const Rest&, Vec2 value, Text) {
             // An overshooting curve can leave the range of a byte, and converting such a float
             // would be undefined.
             node.setOpacity(static_cast<uint8_t>(std::clamp(value.x, 0.0f, 255.0f)));
         }},
        {"hidden", false, [](Node& node, const Rest&, Vec2 value, Text) { node.setVisible(value.x == 0); }},
        {"pic", false, [](Node& node, const Rest&, Vec2, Text picture) { showPicture(node, picture); }},
    };

    for (const Property& property : kProperties) {
        Channel channel{rest, &property, {}};
        for (const Json::Value& frame : frames) {
            const Json::Value& value = frame[property.key];
            const float time = frame["t"].asFloat();
            // Counted before the null check, so a frame with nothing but "t" still lengthens the
            // clip.
            length_ = std::max(length_, time);
            if (value.isNull()) continue;
            const Curve curve = curveNamed(frame["ease"].asString());
            channel.keys.push_back(value.isString() ? Key{time, {}, value.asString(), curve}
                                                    : Key{time, readPair(value), {}, curve});
        }
        // pose searches by time, so the keys must be sorted even if the frames were not. Keys with
        // equal times keep their written order, and the later one wins from that moment, which
        // makes a jump.
        std::ranges::stable_sort(channel.keys, {}, &Key::time);
        if (!channel.keys.empty()) channels_.push_back(std::move(channel));
    }
}

void Timeline::seek(float seconds) {
    time_ = std::min(seconds, length_);
    for (const Channel& channel : channels_) pose(channel);
}

bool Timeline::advance(float seconds) {
    const float time = time_ + seconds;
    // With a length of 2, going from 1.9 by 0.3 wraps to 0.2 and still reports the end of the
    // round. A zero length must not reach fmod, which would give NaN.
    seek(loops_ && length_ > 0 ? std::fmod(time, length_) : time);
    return time >= length_;
}

void Timeline::pose(const Channel& channel) const {
    const auto& [rest, property, keys] = channel;
    const auto next = std::ranges::upper_bound(keys, time_, {}, &Key::time);
    // Before its first key a gliding property already takes that key's value, while a switching
    // one leaves the node as it is.
    if (!rest.node || (next == keys.begin() && !property->glides)) return;
    const Key& last = next == keys.begin() ? *next : *std::prev(next);
    Vec2 value = last.value;
    if (property->glides && next != keys.begin() && next != keys.end()) {
        // The curve belongs to the key being approached. From 0 at second 0 to 100 at second 2
        // with "in", the time 0.5 is a quarter of the way, which the curve makes 0.0625, so the
        // value is 6.25. The divisor is above zero, since next is later than time_ and last is
        // not.
        value += (next->value - last.value) * next->curve((time_ - last.time) / (next->time - last.time));
    }
    property->set(*rest.node.get(), rest, value, last.picture);
}

std::shared_ptr<Timeline> Animator::bind(std::string_view clip, Node* root) try {
    const Json::Value& written = document_->root[section_][std::string(clip)];
    if (written.isNull()) Json::throwRuntimeError("no such clip");
    auto timeline = std::make_shared<Timeline>(written);
    const Json::Value& tracks = written["tracks"];
    for (auto track = tracks.begin(); track != tracks.end(); ++track) {
        if (Node* node = root->nodeNamed(track.name())) {
            timeline->addTrack(restOf(node), *track);
        } else {
            // Only this track is dropped; the others still play. A Json exception, such as that
            // for an unknown ease, gives up the whole clip.
            document_->complain(fmt::format("'{}' moves the unknown widget '{}'", clip, track.name()));
        }
    }
    return timeline;
} catch (const Json::Exception& error) {
    document_->complain(fmt::format("'{}': {}", clip, error.what()));
    return nullptr;
}

const Timeline::Rest& Animator::restOf(Node* node) {
    // The first rest recorded for a node is kept, so a clip bound while another has already moved
    // the node still starts from the original pose. The returned reference lasts only until the
    // next emplace_back, hence the copy that each channel holds.
    for (const Timeline::Rest& rest : rests_) {
        if (rest.node == node) return rest;
    }
    return rests_.emplace_back(Timeline::Rest{node, node->position(), Vec2{node->scaleX(), node->scaleY()},
                                              node->rotation(), node->opacity(), node->isVisible(),
                                              node->displayedPicture()});
}

void Animator::restore() const {
    for (const Timeline::Rest& rest : rests_) {
        Node* node = rest.node;
        if (!node) continue;
        node->setPosition(rest.position);
        node->setScale(rest.scale.x, rest.scale.y);
        node->setRotation(rest.rotation);
        node->setOpacity(rest.opacity);
        node->setVisible(rest.visible);
        showPicture(*node, rest.picture);
    }
}

}  // namespace kx::ui
