// How a journey names something on the stage: Panel/btn#2, "Buy", pic:close.png, 480,320... See docs/testing.md.
#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace drive {

/// "X,Y"
std::optional<kx::Vec2> parsePoint(std::string_view text);
/// What the screen's edges and the clipping ancestors leave of the node's box; nothing when that is nothing.
std::optional<kx::Rect> visiblePart(const kx::Node& node);
/// Whether the node's picture, or its file name alone, fits the pattern.
bool showsPicture(const kx::Node& node, std::string_view pattern);

class Target {
public:
    /// `word` as it was written, quotes included.
    explicit Target(std::string word);

    const std::string& word() const { return word_; }
    /// A bare point has no nodes.
    bool isPoint() const { return point_.has_value(); }

    /// Every match, hidden ones too, in drawing order.
    std::vector<kx::Node*> all() const;
    /// The matches that are shown, and at least partly on screen.
    std::vector<kx::Node*> visible() const;
    /// The topmost visible match; of a list's equal rows, the first. Fails, saying why, when there is none.
    kx::Node& node() const;
    /// Where a finger goes: the middle of what can be seen of `node()`, plus any offset.
    kx::Vec2 point() const;

private:
    std::string word_;
    std::vector<std::string> segments_;
    std::optional<kx::Vec2> point_;
    kx::Vec2 offset_;
};

}  // namespace drive
