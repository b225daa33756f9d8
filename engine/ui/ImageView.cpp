/*
 * Draws one skin over the widget's bounds; a new frame replaces the skin and lets the size follow
 * it, while the stretch mode stays.
 */
#include "engine/ui/ImageView.h"

namespace kx::ui {

ImageView* ImageView::create(std::string_view picture) {
    auto* image = make<ImageView>();
    image->setPicture(picture);
    return image;
}

ImageView* ImageView::create(std::string_view picture, Size size) {
    ImageView* image = create(picture);
    image->sliceTo(size);
    return image;
}

void ImageView::setFrame(SpriteFrame* frame) {
    skin_ = frame;
    followContent();
}

void ImageView::sliceTo(Size size) {
    // Scale is the default, which would stretch the corners too.
    stretch_ = Stretch::NineSlice;
    setSize(size);
}

void ImageView::draw(Renderer& renderer, const Placement& placement) {
    skin_.draw(renderer, placement, localBounds(), stretch_, shownColor());
}

}  // namespace kx::ui
