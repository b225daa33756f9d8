/*
 * Collects quads as clip-space vertices and sends them to GL in batches, one draw call each. A
 * batch ends when the texture or material changes, when it is full, or when the view, a clip or a
 * mask is about to change; those methods flush first, so that queued quads are drawn under the
 * state they were queued in. A frame runs from beginFrame through setView and the drawing to
 * endFrame, with each clip and mask popped again. When rasterising is off, batching and counting
 * go on but the GL calls are skipped.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>

#include "engine/base/Singleton.h"

namespace kx {
namespace {

constexpr size_t kMostQuads = 8192;  // Their corners still fit 16-bit indices.
constexpr int kStencilBits = 8;

constexpr const char* kStandardSource = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; })";

constexpr const char* kUntintedSource = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord); })";

// A page of coverage samples as (0, 0, 0, coverage): the ink is the vertices' colour, as much as the pixel is covered.
constexpr const char* kCoverageSource = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() { gl_FragColor = v_color * texture2D(u_texture, v_texCoord).a; })";

// A discarded fragment never reaches the stencil operation, so the mask takes the shape of the
// texture's alpha. The colour written does not matter, as beginMask turns colour writes off.
constexpr const char* kMaskingSource = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform float u_threshold;
varying vec2 v_texCoord;
void main() {
    if (texture2D(u_texture, v_texCoord).a <= u_threshold) discard;
    gl_FragColor = vec4(1.0);
})";

/// With premultiplied colours an alpha of 0 adds light, so both blends share one GL state and one batch.
Color vertexColor(const Paint& paint) {
    // Colour alpha and opacity combine into one factor. Red 200 with alpha 128 at opacity 0.5
    // gives a factor of about 0.251, so red becomes 50 and alpha 64.
    const float alpha = paint.opacity * static_cast<float>(paint.color.a) / 255;
    const auto scaled = [alpha](uint8_t channel) {
        return static_cast<uint8_t>(static_cast<float>(channel) * alpha + 0.5f);
    };
    return {scaled(paint.color.r), scaled(paint.color.g), scaled(paint.color.b),
            paint.blend == Blend::Additive ? uint8_t{0} : scaled(255)};
}

// Tests the bounding box, so a rotated quad just past a corner may still be drawn, but a visible
// one is not dropped.
bool isOutOfView(const std::array<Vec2, 4>& clip) {
    const auto [left, right] = std::minmax({clip[0].x, clip[1].x, clip[2].x, clip[3].x});
    const auto [bottom, top] = std::minmax({clip[0].y, clip[1].y, clip[2].y, clip[3].y});
    return right < -1 || left > 1 || top < -1 || bottom > 1;
}

void setEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

// The clamp keeps huge coordinates, such as those of a very large clip, within what an int can
// hold.
int rounded(float value) {
    constexpr float kFarthestPixel = 1e6f;
    return static_cast<int>(std::lround(std::clamp(value, -kFarthestPixel, kFarthestPixel)));
}

}  // namespace

Renderer& Renderer::instance() {
    return singleton<Renderer>();
}

Renderer::Renderer()
    : vertices_(kMostQuads * 4),
      white_(make<Texture>(Image{1, 1, {kWhite}})),
      standard_(make<Material>(make<Shader>(kStandardSource))),
      untinted_(make<Material>(make<Shader>(kUntintedSource))),
      coverage_(make<Material>(make<Shader>(kCoverageSource))),
      masking_(make<Material>(make<Shader>(kMaskingSource))) {}

// The old buffers went with their context, so their names are forgotten, not deleted. The zeros
// make the next rasterised beginFrame create new ones, and the new count makes each shader link
// again when next used.
void Renderer::contextRecreated() {
    ++context_;
    buffers_ = {};
}

void Renderer::createBuffers() {
    std::vector<GLushort> indices;
    indices.reserve(kMostQuads * 6);
    for (size_t first = 0; first < kMostQuads * 4; first += 4) {
        // Two triangles share the diagonal from corner 0 to corner 2: the second quad gives 4, 5,
        // 6, 4, 6, 7. The highest index of all is 32767.
        for (const size_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(first + corner));
    }
    glGenBuffers(static_cast<GLsizei>(buffers_.size()), buffers_.data());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
}

void Renderer::beginFrame(Size window, bool rasterise) {
    window_ = window;
    rasterise_ = rasterise;
    statistics_ = {};
    if (!rasterise_) return;

    if (buffers_[0] == 0) createBuffers();
    // glVertexAttribPointer records the array buffer bound at the time of the call, so the binding
    // comes before the attributes.
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    const auto attribute = [](GLuint index, GLint size, GLenum type, size_t offset) {
        glEnableVertexAttribArray(index);
        // Types other than float are normalised, so a colour byte of 255 reaches the shader as
        // 1.0.
        glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    attribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    attribute(1, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    attribute(2, 2, GL_FLOAT, offsetof(Vertex, texCoord));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
    // Clearing obeys the scissor and the colour mask, so a clip or mask still open from the last
    // frame would leave part of the window uncleared.
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::setView(const Rect& view, Size visible) {
    flush();
    viewOrigin_ = view.origin();
    // With a view 720 pixels high showing 360 units, the scale is 2. It comes from the height
    // alone, so the view and the visible area should have the same proportions.
    pixelScale_ = view.height / visible.height;
    worldToClip_ = {2 / visible.width, 2 / visible.height};
    if (rasterise_) glViewport(rounded(view.x), rounded(view.y), rounded(view.width), rounded(view.height));
}

void Renderer::endFrame() {
    flush();
    // These are plain pointers that own nothing. Clearing them keeps a later texture at a reused
    // address from passing for the current one; within a frame, textures and materials must live
    // until their batch is flushed.
    texture_ = nullptr;
    material_ = nullptr;
}

void Renderer::drawRect(const Transform& toWorld, const Rect& rect, const Paint& paint) {
    const Vec2 corner = toWorld(rect.origin());
    const Vec2 across = toWorld.xAxis * rect.width;
    const Vec2 up = toWorld.yAxis * rect.height;
    drawQuad({corner, corner + across, corner + across + up, corner + up}, paint);
}

void Renderer::drawQuad(const std::array<Vec2, 4>& corners, const Paint& paint) {
    // While a mask is drawn, tint and opacity are ignored, because the masking shader reads just
    // the texture's alpha.
    if (!drawingMask_ && (paint.opacity <= 0 || paint.color.a == 0)) return;
    std::array<Vec2, 4> clip;
    // World 0 maps to -1 and the full visible extent to 1: with 640 units across, x = 320 gives
    // 320 * 2 / 640 - 1 = 0, the centre.
    for (size_t i = 0; i < 4; ++i) clip[i] = {corners[i].x * worldToClip_.x - 1, corners[i].y * worldToClip_.y - 1};
    if (isOutOfView(clip)) return;

    Texture* texture = paint.texture ? paint.texture : white_.get();
    // A mask overrides the paint's own material, and that in turn overrides the choice by texture
    // format.
    Material* material = drawingMask_                               ? masking_.get()
                         : paint.material                           ? paint.material
                         : texture->format() == PixelFormat::Alpha8 ? coverage_.get()
                                                                    : standard_.get();
    if (texture != texture_ || material != material_ || quadCount_ == kMostQuads) {
        flush();
        texture_ = texture;
        material_ = material;
        texelSize_ = {1 / texture->size().width, 1 / texture->size().height};
        // Blending may be skipped just for an opaque texture under the standard shader; other
        // shaders can yield alpha below 1. One quad with a lower vertex alpha then turns it on for
        // the whole batch.
        blended_ = !texture->opaque_ || material != standard_;
    }

    const Color color = vertexColor(paint);
    blended_ |= color.a != 255;
    tinted_ |= color != kWhite;
    const float left = paint.region.x * texelSize_.x;
    const float right = paint.region.right() * texelSize_.x;
    const float upper = paint.region.y * texelSize_.y;
    // Texture rows run from the top while the corners start at the bottom, so corner 0 takes the
    // lower edge. In a texture 64 high, a region at y 16 with height 16 spans 0.25 to 0.5.
    const float lower = (paint.region.y + paint.region.height) * texelSize_.y;
    Vertex* quad = &vertices_[quadCount_++ * 4];
    quad[0] = {clip[0], color, {left, lower}};
    quad[1] = {clip[1], color, {right, lower}};
    quad[2] = {clip[2], color, {right, upper}};
    quad[3] = {clip[3], color, {left, upper}};
}

void Renderer::flush() {
    // The count is reset before the early returns, so a batch whose shader fails is dropped, not
    // kept for the next one.
    const size_t quads = std::exchange(quadCount_, 0);
    if (quads == 0) return;
    ++statistics_.drawCalls;
    statistics_.quads += static_cast<int>(quads);
    // Most runs are pictures as they are, and need no colour carried to every pixel.
    const bool untinted = !std::exchange(tinted_, false) && material_ == standard_;
    // The untinted shader is swapped in for this draw alone; material_ stays as it is, so later
    // quads still match the batch.
    if (!rasterise_ || !(untinted ? untinted_.get() : material_)->use()) return;
    texture_->bind();
    // Opaque runs skip the blend, which a software rasteriser pays for by the pixel.
    setEnabled(GL_BLEND, blended_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads * 4 * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    // The null pointer is an offset of 0 into the bound index buffer, whose fixed pattern suits
    // any number of quads up to the maximum.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_SHORT, nullptr);
}

void Renderer::pushClip(const Rect& world) {
    flush();
    // Stores the rectangle already cut to the one below, so the top entry alone is the limit and
    // popping restores the outer one.
    clips_.push_back(clips_.empty() ? world : clips_.back().intersection(world));
    applyClip();
}

void Renderer::popClip() {
    flush();
    clips_.pop_back();
    applyClip();
}

void Renderer::applyClip() {
    if (!rasterise_) return;
    setEnabled(GL_SCISSOR_TEST, !clips_.empty());
    if (clips_.empty()) return;
    const Vec2 low = viewOrigin_ + clips_.back().origin() * pixelScale_;
    const Vec2 high = low + clips_.back().size().at({pixelScale_, pixelScale_});
    // Rounds both edges and takes the size from their difference, so neighbouring clips meet
    // without a gap. Edges at 10.4 and 20.6 give 10 and 21, a width of 11.
    glScissor(rounded(low.x), rounded(low.y), rounded(high.x) - rounded(low.x), rounded(high.y) - rounded(low.y));
}

// Each level of nesting owns one bit of the stencil buffer; a pixel shows where all the bits in use are set.
void Renderer::beginMask(bool inverted, float alphaThreshold) {
    flush();
    drawingMask_ = true;
    // The shader discards alpha at or below the threshold, so 1 would discard everything. The -1
    // lets every pixel through instead, and the whole quad becomes the mask.
    masking_->set("u_threshold", alphaThreshold < 1 ? alphaThreshold : -1.0f);
    const int level = maskDepth_++;
    if (!rasterise_) return;
    // Levels 0, 1 and 2 own bits 1, 2 and 4. Past eight levels the bit is 0, so a deeper mask
    // writes nothing and adds no limit.
    const GLint bit = level < kStencilBits ? 1 << level : 0;
    glEnable(GL_STENCIL_TEST);
    // The stencil clear obeys this write mask, so it must be set first; the bits of the outer
    // masks then survive. An inverted mask starts with its bit set everywhere, and the shape
    // resets it.
    glStencilMask(bit);
    glClearStencil(inverted ? bit : 0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glStencilFunc(GL_ALWAYS, inverted ? 0 : bit, bit);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
}

void Renderer::applyMask() {
    // The mask's own quads must reach the stencil before colour writes and testing come back.
    flush();
    drawingMask_ = false;
    testAgainstMasks();
}

void Renderer::popMask() {
    flush();
    // The level's bit stays in the buffer but is no longer tested; the next mask at that level
    // clears it.
    --maskDepth_;
    testAgainstMasks();
}

void Renderer::testAgainstMasks() {
    if (!rasterise_) return;
    // Two open masks give 3, so a pixel must have both bits set to show. The cap matches the bits
    // that beginMask can hand out.
    const GLint bits = (1 << std::min(maskDepth_, kStencilBits)) - 1;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilFunc(GL_EQUAL, bits, bits);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    setEnabled(GL_STENCIL_TEST, maskDepth_ > 0);
}

Vec2 Renderer::snapToPixel(Vec2 world) const {
    // At scale 2, x = 10.3 is pixel 20.6, which rounds to 21 and returns as 10.5.
    return Vec2{std::round(world.x * pixelScale_), std::round(world.y * pixelScale_)} / pixelScale_;
}

Image Renderer::readPixels() const {
    Image image{rounded(window_.width), rounded(window_.height), {}};
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL returns the bottom row first, whereas Image keeps the top row first. With 5 rows, 0 swaps
    // with 4 and 1 with 3, and the middle one stays.
    for (int y = 0; y < image.height / 2; ++y) {
        std::swap_ranges(&image.at(0, y), &image.at(0, y) + image.width, &image.at(0, image.height - 1 - y));
    }
    // Makes the picture opaque whatever the window holds as alpha.
    for (Color& pixel : image.pixels) pixel.a = 255;
    return image;
}

}  // namespace kx
