/*
 * Turns lines, polygons and rectangles into four-cornered pieces when they are added, and at each
 * draw moves the corners into world space and hands them to the renderer.
 */
#include "engine/scene/ShapeNode.h"

#include "engine/render/Renderer.h"

namespace kx {

void ShapeNode::addLine(Vec2 from, Vec2 to, float thickness, Color color) {
    const Vec2 along = to - from;
    // Without a length there is no direction, and the next line would divide by zero.
    if (along == Vec2{}) return;
    // Half the thickness, at right angles to the line: {0, 0} to {10, 0} with thickness 2 gives
    // {0, 1}.
    const Vec2 side = Vec2{-along.y, along.x} * (thickness / 2 / along.length());
    pieces_.push_back({{from - side, to - side, to + side, from + side}, color});
}

void ShapeNode::addPolygon(std::span<const Vec2> corners, Color color) {
    // A fan of quads; with an odd number of corners the last one is a triangle.
    for (size_t i = 1; i + 1 < corners.size(); i += 2) {
        // Five corners give 0-1-2-3, then 0-3-4-4.
        const Vec2 fourth = corners[std::min(i + 2, corners.size() - 1)];
        pieces_.push_back({{corners[0], corners[i], corners[i + 1], fourth}, color});
    }
}

void ShapeNode::addRect(const Rect& rect, Color color) {
    pieces_.push_back(
        {{rect.origin(), {rect.right(), rect.y}, {rect.right(), rect.top()}, {rect.x, rect.top()}}, color});
}

void ShapeNode::draw(Renderer& renderer, const Placement& placement) {
    // A copy, so that the stored corners stay in the node's own coordinates.
    for (Piece piece : pieces_) {
        for (Vec2& corner : piece.corners) corner = placement.toWorld(corner);
        renderer.drawQuad(piece.corners, {.color = piece.color, .opacity = placement.opacity});
    }
}

}  // namespace kx
