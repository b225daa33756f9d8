// The one road to GL ES 2: collects quads, and draws each run that shares a texture and a material in one call.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/Blend.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace kx {

/// What a quad is painted with.
struct Paint {
    Texture* texture = nullptr;  ///< Null is plain colour.
    Rect region;                 ///< In pixels from the texture's top left; a negative extent mirrors.
    Color color;
    float opacity = 1;
    Blend blend = Blend::Normal;
    Material* material = nullptr;
};

/// The context needs a stencil buffer of 8 bits for masks.
class Renderer {
public:
    struct Statistics {
        int drawCalls = 0;
        int quads = 0;
    };

    static Renderer& instance();
    Renderer();

    /// Clears the window. Without `rasterise` the frame makes no GL call.
    void beginFrame(Size window, bool rasterise);
    /// `view` is the part of the window, in pixels from its bottom left, that shows the world area `visible`.
    void setView(const Rect& view, Size visible);
    void endFrame();

    void drawRect(const Transform& toWorld, const Rect& rect, const Paint& paint);
    /// Corners in world space: bottom left, bottom right, top right, top left.
    void drawQuad(const std::array<Vec2, 4>& corners, const Paint& paint);

    /// Limits drawing to a world rectangle, within the limits already in force.
    void pushClip(const Rect& world);
    void popClip();
    /// What is drawn between `beginMask` and `applyMask` is not seen, but limits what is drawn until `popMask`.
    void beginMask(bool inverted, float alphaThreshold);
    void applyMask();
    void popMask();

    /// Window pixels per design point.
    float pixelScale() const { return pixelScale_; }
    /// The nearest point that lies on a pixel's corner.
    Vec2 snapToPixel(Vec2 world) const;
    /// Of the frame being drawn, or the last one.
    const Statistics& statistics() const { return statistics_; }
    /// The window as last drawn.
    Image readPixels() const;

    /// Counts the GL contexts there have been, from 1. GL objects of an earlier one are gone.
    int context() const { return context_; }
    void contextRecreated();

private:
    struct Vertex {
        Vec2 position;  // In clip space: -1 to 1 across the view.
        Color color;
        Vec2 texCoord;
    };

    void flush();
    void createBuffers();
    void applyClip();
    void testAgainstMasks();

    std::vector<Vertex> vertices_;
    size_t quadCount_ = 0;
    Texture* texture_ = nullptr;
    Material* material_ = nullptr;
    bool blended_ = true;
    bool tinted_ = false;
    Vec2 texelSize_;

    Ref<Texture> white_;
    Ref<Material> standard_;
    Ref<Material> untinted_;
    Ref<Material> coverage_;
    Ref<Material> masking_;
    std::vector<Rect> clips_;
    int maskDepth_ = 0;
    bool drawingMask_ = false;

    Size window_;
    Vec2 viewOrigin_;
    Vec2 worldToClip_;
    float pixelScale_ = 1;
    bool rasterise_ = false;
    int context_ = 1;
    std::array<unsigned, 2> buffers_{};
    Statistics statistics_;
};

}  // namespace kx
