// Lines and filled polygons.
#pragma once

#include <array>
#include <span>

#include "engine/scene/Node.h"

namespace kx {

// Pieces add up and go to the renderer in the order they were added. To change a shape, clear the
// node and add everything again.
class ShapeNode : public Node {
public:
    static ShapeNode* create() { return make<ShapeNode>(); }

    // The ends are cut square at both points; a line without length adds nothing.
    void addLine(Vec2 from, Vec2 to, float thickness, Color color);
    /// The polygon must be convex.
    void addPolygon(std::span<const Vec2> corners, Color color);
    void addRect(const Rect& rect, Color color);
    void clear() { pieces_.clear(); }

protected:
    void draw(Renderer& renderer, const Placement& placement) override;

private:
    struct Piece {
        // In order around the outline; a triangle repeats its last corner.
        std::array<Vec2, 4> corners;
        Color color;
    };
    std::vector<Piece> pieces_;
};

}  // namespace kx
