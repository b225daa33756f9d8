// A widget that shows a picture.
#pragma once

#include "engine/ui/Skin.h"
#include "engine/ui/Widget.h"

namespace kx::ui {

/// Pictures go by the names that `findPicture` knows. After a `setSize` every picture is scaled to that size.
class ImageView : public Widget {
public:
    /// Never null: a missing picture is logged and shows nothing.
    static ImageView* create(std::string_view picture = {});
    /// A nine-slice of that size.
    static ImageView* create(std::string_view picture, Size size);

    void setPicture(std::string_view name) override { setFrame(findPicture(name)); }
    using Widget::setPicture;
    void setFrame(SpriteFrame* frame);
    std::string displayedPicture() const override { return skin_.name(); }

    Stretch stretch() const { return stretch_; }
    void setStretch(Stretch stretch) { stretch_ = stretch; }
    /// Sets the size, to be filled as a nine-slice.
    void sliceTo(Size size);

protected:
    const Skin& skin() const { return skin_; }
    void draw(Renderer& renderer, const Placement& placement) override;
    Size naturalSize() const override { return skin_.size(); }
    Widget* cloneKind() const override { return withSamePicture<ImageView>(); }

    template <class Kind>
    Kind* withSamePicture() const {
        Kind* copy = make<Kind>();
        static_cast<ImageView*>(copy)->skin_ = skin_;
        copy->setStretch(stretch_);
        return copy;
    }

private:
    Skin skin_;
    Stretch stretch_ = Stretch::Scale;
};

}  // namespace kx::ui
