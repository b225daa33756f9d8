/*
 * Links GLSL programs on demand and feeds them uniform values. Material::use makes its shader
 * current before it uploads, because glUniform calls act on the current program. Shader::use
 * compares the context it last linked in with the renderer's and links again when they differ. The
 * values stay in the material as plain floats, so they outlive a lost context and are sent again
 * at each use.
 */
#include "engine/render/Material.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

namespace kx {
namespace {

constexpr const char* kVertexSource = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_Position = vec4(a_position, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
})";

void attach(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 1024> report{};
        glGetShaderInfoLog(shader, report.size(), nullptr, report.data());
        logLine("Shader does not compile: %s", report.data());
    }
    glAttachShader(program, shader);
    // Deletion waits until the program lets go of the shader, so nothing is left to free later.
    glDeleteShader(shader);
}

/// 0 on failure.
GLuint link(const std::string& fragmentSource) {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, kVertexSource);
    attach(program, GL_FRAGMENT_SHADER, fragmentSource.c_str());
    // Locations take effect at link time, so they are bound first. They must match the indices
    // that Renderer::beginFrame sets up.
    glBindAttribLocation(program, 0, "a_position");
    glBindAttribLocation(program, 1, "a_color");
    glBindAttribLocation(program, 2, "a_texCoord");
    glLinkProgram(program);
    if (const GLenum error = glGetError())
        logLine("OpenGL error 0x%04X in %s %s %d\n", error, __FILE_NAME__, __func__, __LINE__);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (softAssert(linked, "a shader does not link")) return program;
    glDeleteProgram(program);
    return 0;
}

}  // namespace

Shader::~Shader() {
    // After a context change the old number may name another program, so it is not deleted.
    if (program_ != 0 && context_ == Renderer::instance().context()) glDeleteProgram(program_);
}

bool Shader::use() {
    const int context = Renderer::instance().context();
    // context_ starts at 0 and the renderer counts from 1, so the first use links. The context is
    // stored even when linking fails, so a broken source is not compiled again at each draw.
    if (std::exchange(context_, context) != context) program_ = link(source_);
    glUseProgram(program_);
    return program_ != 0;
}

int Shader::uniformLocation(const char* name) const {
    return glGetUniformLocation(program_, name);
}

void Material::set(std::string_view uniform, int components, std::array<float, 4> value) {
    const auto found = std::ranges::find(uniforms_, uniform, &Uniform::name);
    if (found != uniforms_.end()) {
        found->value = value;
    } else {
        uniforms_.push_back({std::string(uniform), components, value});
    }
}

bool Material::use() {
    if (!shader_->use()) return false;
    for (const Uniform& uniform : uniforms_) {
        // The array has four floats; the chosen function reads as many as the uniform has
        // components.
        const auto upload = uniform.components == 4   ? glUniform4fv
                            : uniform.components == 2 ? glUniform2fv
                                                      : glUniform1fv;
        upload(shader_->uniformLocation(uniform.name.c_str()), 1, uniform.value.data());
    }
    return true;
}

}  // namespace kx
