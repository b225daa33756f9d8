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

}  // namespace

Texture::Texture(Image image, std::string file)
    : image_(std::move(image)),
      file_(std::move(file)),
      size_(image_.width, image_.height),
      opaque_(std::ranges::all_of(image_.pixels, [](Color pixel) { return pixel.a == 255; })) {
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
        if (image_.pixels.empty()) {
            auto reloaded = Image::load(file_);
            if (!reloaded) logMissing("picture", file_);
            image_ = std::move(reloaded).value_or(Image{1, 1, {Color{0, 0, 0, 0}}});
        }
        context_ = Renderer::instance().context();
        if (uploads.context != context_) uploads = {context_, 0};
        glGenTextures(1, &handle_);
        glBindTexture(GL_TEXTURE_2D, handle_);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image_.width, image_.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image_.pixels.data());
        uploads.bytes += bytes();
        if (!file_.empty()) image_ = {};
    }
    firstStaleRow_ = staleRowsEnd_ = 0;
}

}  // namespace kx
