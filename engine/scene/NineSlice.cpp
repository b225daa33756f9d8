/*
 * Draws a picture as a grid of nine parts: the same borders cut both the picture and the node's
 * box, and each source cell is drawn into the target cell at the same place.
 */
#include "engine/scene/NineSlice.h"

#include <array>

namespace kx {
namespace {

/// The four cuts along one axis.
std::array<float, 4> cuts(float start, float length, float firstBorder, float lastBorder) {
    const float borders = firstBorder + lastBorder;
    // Borders wider than the length share it in proportion: 30 and 30 in a length of 40 shrink by
    // 2/3 to 20 each, so the cuts from 0 are 0, 20, 20, 40 and the middle is empty.
    const float shrink = borders > length && borders > 0 ? length / borders : 1;
    return {start, start + firstBorder * shrink, start + length - lastBorder * shrink, start + length};
}

}  // namespace

NineSlice* NineSlice::create(std::string_view file, Size size) {
    NineSlice* slice = create(file);
    if (slice) slice->setSize(size);
    return slice;
}

void NineSlice::draw(Renderer& renderer, const Placement& placement) {
    if (!frame()) return;
    const Size picture = frame()->size();
    const Size third{std::floor(picture.width / 3), std::floor(picture.height / 3)};
    const Insets borders = insets_.value_or(Insets{third.width, third.height, third.width, third.height});
    const Rect box = localBounds();

    const auto fromX = cuts(0, picture.width, borders.left, borders.right);
    // Bottom border first, since y grows upwards and row 0 is the lowest.
    const auto fromY = cuts(0, picture.height, borders.bottom, borders.top);
    const auto toX = cuts(box.x, box.width, borders.left, borders.right);
    const auto toY = cuts(box.y, box.height, borders.bottom, borders.top);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& xs, const auto& ys) {
                return Rect{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            };
            drawPart(renderer, placement, cell(fromX, fromY), cell(toX, toY));
        }
    }
}

}  // namespace kx
