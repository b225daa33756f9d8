#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

namespace kx {
namespace {

int liveTextures = 0;

/// Uploaded bytes, counted for one context: a new context starts from nothing, as its textures are uploaded anew.
struct UploadCount {
    int context = 0;
    size_t bytes = 0;
};
UploadCount uploads;

struct Upload {
    GLenum layout;
    GLenum type;
    GLint rowAlignment;
};

constexpr Upload uploadOf(PixelFormat format) {
    switch (format) {
        case PixelFormat::Rgba4444: return {GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, 2};
        case PixelFormat::Rgb565: return {GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 2};
        case PixelFormat::Rgba8888: break;
    }
    return {GL_RGBA, GL_UNSIGNED_BYTE, 4};
}

}  // namespace

Texture::Texture(Image image)
    : image_(std::move(image)),
      size_(image_.width, image_.height),
      opaque_(std::ranges::all_of(image_.pixels, [](Color pixel) { return pixel.a == 255; })) {
    ++liveTextures;
}

Texture::Texture(Pixels pixels, std::string file)
    : pixels_(std::move(pixels)),
      file_(std::move(file)),
      size_(pixels_.width(), pixels_.height()),
      format_(pixels_.format()),
      opaque_(pixels_.isOpaque()) {
    ++liveTextures;
}

Texture::~Texture() {
    --liveTextures;
    if (handle_ == 0 || context_ != Renderer::instance().context()) return;
    glDeleteTextures(1, &handle_);
    if (context_ == uploads.context) uploads.bytes -= bytes();
}

int Texture::liveCount() {
    return liveTextures;
}

size_t Texture::uploadedBytes() {
    return uploads.context == Renderer::instance().context() ? uploads.bytes : 0;
}

void Texture::write(int left, int top, const Image& region) {
    for (int y = 0; y < region.height; ++y) std::copy_n(&region.at(0, y), region.width, &image_.at(left, top + y));
    firstStaleRow_ = firstStaleRow_ < staleRowsEnd_ ? std::min(firstStaleRow_, top) : top;
    staleRowsEnd_ = std::max(staleRowsEnd_, top + region.height);
    opaque_ = false;
}

void Texture::bind() {
    if (context_ == Renderer::instance().context()) {
        glBindTexture(GL_TEXTURE_2D, handle_);
        if (firstStaleRow_ < staleRowsEnd_) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstStaleRow_, image_.width, staleRowsEnd_ - firstStaleRow_, GL_RGBA,
                            GL_UNSIGNED_BYTE, &image_.at(0, firstStaleRow_));
        }
    } else {
        upload();
    }
    firstStaleRow_ = staleRowsEnd_ = 0;
}

void Texture::upload() {
    const bool fromFile = !file_.empty();
    if (fromFile && pixels_.empty()) {
        auto reloaded = Pixels::load(file_);
        if (!reloaded) logMissing("picture", file_);
        pixels_ = std::move(reloaded).value_or(Pixels(Image{1, 1, {Color{0, 0, 0, 0}}}));
        size_ = Size(pixels_.width(), pixels_.height());
        format_ = pixels_.format();
        opaque_ = pixels_.isOpaque();
    }
    context_ = Renderer::instance().context();
    if (uploads.context != context_) uploads = {context_, 0};
    glGenTextures(1, &handle_);
    glBindTexture(GL_TEXTURE_2D, handle_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const Upload how = uploadOf(format_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, how.rowAlignment);
    const void* data = fromFile ? static_cast<const void*>(pixels_.data()) : image_.pixels.data();
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(how.layout), static_cast<GLsizei>(size_.width),
                 static_cast<GLsizei>(size_.height), 0, how.layout, how.type, data);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    uploads.bytes += bytes();
    if (fromFile) pixels_ = {};
}

}  // namespace kx
