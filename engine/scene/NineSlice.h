// A picture that fills any size by stretching its middle and keeping its corners.
#pragma once

#include <optional>

#include "engine/scene/Sprite.h"

namespace kx {

/// The widths of the borders that are not stretched, in the picture's points.
struct Insets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

/// It starts at the picture's size; give it another with `setSize`. Where the size is less than the borders, they
/// shrink.
class NineSlice : public Sprite {
public:
    /// Null for a missing picture.
    static NineSlice* create(std::string_view file) { return create(SpriteFrame::ofFile(file)); }
    static NineSlice* create(std::string_view file, Size size);
    static NineSlice* create(SpriteFrame* frame) { return frame ? make<NineSlice>(frame) : nullptr; }
    using Sprite::Sprite;

    /// A third of the picture on each side unless set. All zero stretches the whole picture.
    void setInsets(std::optional<Insets> insets) { insets_ = insets; }
    const std::optional<Insets>& insets() const { return insets_; }

protected:
    void draw(Renderer& renderer, const Placement& placement) override;

private:
    std::optional<Insets> insets_;
};

}  // namespace kx
