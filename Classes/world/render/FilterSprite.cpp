/*
 * Draws sprites through two fragment shaders, one that scales and shifts colours and can paint an
 * outline, and one that turns them grey. The shader programs are shared, but each filtered sprite
 * owns a material, because its uniform values are its own. Grey sprites carry no values, so they
 * share one material too. A filtered sprite decides anew at every draw whether it needs its
 * material, then leaves the drawing to the base class.
 */
#include "world/render/FilterSprite.h"

#include "engine/base/Singleton.h"

namespace kx {
namespace {

// The outline is painted over the figure's own texels that have a fully transparent one this far
// away, so it never widens the figure.
constexpr float kOutlineTexels = 2;

// A texel's neighbours lie within a thousandth of a sheet, finer than medium precision resolves.
constexpr const char* kFilterSource = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
uniform vec4 va;
uniform vec4 vb;
uniform vec4 vc;
uniform vec2 vd;
varying vec2 v_texCoord;

float alphaAt(float x, float y) { return texture2D(u_texture, v_texCoord + vec2(x, y) * vd).a; }

bool isAtEdge() {
    float sides = min(min(alphaAt(-1.0, 0.0), alphaAt(1.0, 0.0)), min(alphaAt(0.0, -1.0), alphaAt(0.0, 1.0)));
    float corners = min(min(alphaAt(-1.0, -1.0), alphaAt(1.0, -1.0)), min(alphaAt(-1.0, 1.0), alphaAt(1.0, 1.0)));
    return min(sides, corners) == 0.0;
}

void main() {
    vec4 c = texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(c.rgb * va.rgb + vb.rgb * c.a, c.a);
    if (vc.a > 0.0) {
        if (c.a > 0.0 && isAtEdge()) gl_FragColor = vc;
    }
})";

// The three weights add up to 1, so white stays white.
constexpr const char* kGraySource = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
void main() {
    vec4 c = texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114))), c.a);
})";

}  // namespace

ExtensionGLProgram& ExtensionGLProgram::getInstance() {
    return singleton<ExtensionGLProgram>();
}

ExtensionGLProgram::ExtensionGLProgram()
    : filter_(make<Shader>(kFilterSource)), gray_(make<Material>(make<Shader>(kGraySource))) {}

void FilterSprite::draw(Renderer& renderer, const Placement& placement) {
    if (!texture()) return;
    // Most bodies are unfiltered most of the time, and then batch like any sprite.
    const bool filtered = va != kUnchangedPercent || vb != ColorF{} || vc.a > 0;
    if (filtered) {
        if (!filter_) filter_ = make<Material>(ExtensionGLProgram::getInstance().getFilterShader());
        filter_->set("va", va);
        filter_->set("vb", vb);
        filter_->set("vc", vc);
        // In texture coordinates: on a sheet 1024 wide the step is 2 / 1024, about 0.002.
        filter_->set("vd", Vec2{kOutlineTexels / texture()->size().width, kOutlineTexels / texture()->size().height});
    }
    setMaterial(filtered ? filter_.get() : nullptr);
    Sprite::draw(renderer, placement);
}

GraySprite::GraySprite(SpriteFrame* frame) : Sprite(frame) {
    setMaterial(ExtensionGLProgram::getInstance().grayMaterial());
}

}  // namespace kx
