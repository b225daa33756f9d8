// A fragment shader of the game's own, and the values one sprite draws it with.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace kx {

/// The source is GLSL ES 1.00. It is given `uniform sampler2D u_texture`, `varying vec2 v_texCoord` and the
/// premultiplied `varying vec4 v_color`, from the attributes a_position (0), a_color (1) and a_texCoord (2).
/// Compiled when it is first drawn with, and again after a lost context.
class Shader : public Object {
public:
    explicit Shader(std::string fragmentSource) : source_(std::move(fragmentSource)) {}
    ~Shader() override;

    /// Makes it the current program; false when it does not compile, which is logged once.
    bool use();
    int uniformLocation(const char* name) const;

private:
    std::string source_;
    unsigned program_ = 0;
    int context_ = 0;
};

/// Sprites that share a material and a texture share a draw call.
class Material : public Object {
public:
    explicit Material(Shader* shader) : shader_(shader) {}

    void set(std::string_view uniform, ColorF value) { set(uniform, 4, {value.r, value.g, value.b, value.a}); }
    void set(std::string_view uniform, Vec2 value) { set(uniform, 2, {value.x, value.y}); }
    void set(std::string_view uniform, float value) { set(uniform, 1, {value}); }

    /// Makes the shader current, with these values.
    bool use();
    Shader* shader() const { return shader_; }

private:
    struct Uniform {
        std::string name;
        int components;
        std::array<float, 4> value;
    };

    void set(std::string_view uniform, int components, std::array<float, 4> value);

    Ref<Shader> shader_;
    std::vector<Uniform> uniforms_;
};

}  // namespace kx
