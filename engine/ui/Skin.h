// The picture that a widget paints itself with, and how a picture is found by its name.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace kx::ui {

/// A frame of a loaded sheet, else a file by that path, else a file in one of the theme's picture folders.
/// Null for an empty name; null and a log line for a missing picture.
SpriteFrame* findPicture(std::string_view name);

/// How a picture fills a box of another size.
enum class Stretch { Scale, NineSlice };

/// A plain value and no node, so that a widget's children are only those it was given.
class Skin {
public:
    Skin(SpriteFrame* frame = nullptr) : frame_(frame) {}

    explicit operator bool() const { return frame_ != nullptr; }
    Size size() const { return frame_ ? frame_->size() : Size(); }
    std::string name() const { return frame_ ? frame_->name() : std::string(); }
    void draw(Renderer& renderer, const Placement& placement, const Rect& box, Stretch stretch, Color tint) const;

private:
    Ref<SpriteFrame> frame_;
};

}  // namespace kx::ui
