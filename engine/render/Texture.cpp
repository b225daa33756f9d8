/*
 * Keeps pixels on the CPU until a texture is first bound, then uploads them to the renderer's
 * current GL context. Each texture remembers the context it was uploaded to; a bind under another
 * one uploads it anew, from memory or by reading its file again. Writes to coverage only mark rows
 * as stale, and the next bind sends them. Shared counters follow the live textures and their bytes
 * on both sides, so constructors, upload and destructor must stay in step.
 */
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
size_t bytesHeld = 0;

struct Upload {
    GLenum layout;
    GLenum type;
    // Rows are packed without padding, so GL must not assume its default alignment of 4: a row of
    // three Rgb565 pixels takes 6 bytes, which GL would otherwise step over as 8.
    GLint rowAlignment;
};

constexpr Upload uploadOf(PixelFormat format) {
    switch (format) {
        case PixelFormat::Rgba4444: return {GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, 2};
        case PixelFormat::Rgb565: return {GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 2};
        // Sampled as (0, 0, 0, coverage); rows of any width are packed tight.
        case PixelFormat::Alpha8: return {GL_ALPHA, GL_UNSIGNED_BYTE, 1};
        case PixelFormat::Rgba8888: break;
    }
    return {GL_RGBA, GL_UNSIGNED_BYTE, 4};
}

}  // namespace

Texture::Texture(Image image)
    : memory_(image.pixels.size() * sizeof(Color)),
      size_(image.width, image.height),
      opaque_(std::ranges::all_of(image.pixels, [](Color pixel) { return pixel.a == 255; })) {
    packPixels(image.pixels, format_, memory_.data());
    bytesHeld += memory_.size();
    ++liveTextures;
}

Texture::Texture(Coverage coverage)
    : memory_(std::move(coverage.values)), size_(coverage.width, coverage.height), format_(PixelFormat::Alpha8) {
    bytesHeld += memory_.size();
    ++liveTextures;
}

// The parameter has been moved from by the time the size is set, so the later initialisers read
// the member, which is declared, and so initialised, before them.
Texture::Texture(Pixels pixels, std::string file)
    : pixels_(std::move(pixels)),
      file_(std::move(file)),
      size_(pixels_.width(), pixels_.height()),
      format_(pixels_.format()),
      opaque_(pixels_.isOpaque()) {
    bytesHeld += pixels_.byteCount();
    ++liveTextures;
}

Texture::~Texture() {
    --liveTextures;
    bytesHeld -= memory_.size() + pixels_.byteCount();
    // A handle from a lost context may name another texture in the new one, so it is deleted, and
    // its bytes uncounted, only in the context that made it.
    if (handle_ == 0 || context_ != Renderer::instance().context()) return;
    glDeleteTextures(1, &handle_);
    if (context_ == uploads.context) uploads.bytes -= bytes();
}

int Texture::liveCount() {
    return liveTextures;
}

size_t Texture::heldBytes() {
    return bytesHeld;
}

size_t Texture::uploadedBytes() {
    return uploads.context == Renderer::instance().context() ? uploads.bytes : 0;
}

void Texture::write(int left, int top, const Coverage& region) {
    const int width = static_cast<int>(size_.width);
    const int height = static_cast<int>(size_.height);
    if (!softAssert(format_ == PixelFormat::Alpha8 && left >= 0 && top >= 0 && left + region.width <= width &&
                        top + region.height <= height,
                    "coverage written outside a coverage texture")) {
        return;
    }
    for (int y = 0; y < region.height; ++y) {
        std::copy_n(&region.at(0, y), region.width, &memory_[static_cast<size_t>(top + y) * width + left]);
    }
    // The stale rows are one half-open range that spans the writes since the last bind: rows 10 to
    // 19 and then 40 to 49 give [10, 50), with the rows between sent as well.
    firstStaleRow_ = firstStaleRow_ < staleRowsEnd_ ? std::min(firstStaleRow_, top) : top;
    staleRowsEnd_ = std::max(staleRowsEnd_, top + region.height);
}

void Texture::bind() {
    if (context_ == Renderer::instance().context()) {
        glBindTexture(GL_TEXTURE_2D, handle_);
        if (firstStaleRow_ < staleRowsEnd_) {
            const Upload how = uploadOf(format_);
            const size_t rowBytes = static_cast<size_t>(size_.width) * bytesPerPixel(format_);
            glPixelStorei(GL_UNPACK_ALIGNMENT, how.rowAlignment);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstStaleRow_, static_cast<GLsizei>(size_.width),
                            staleRowsEnd_ - firstStaleRow_, how.layout, how.type,
                            &memory_[static_cast<size_t>(firstStaleRow_) * rowBytes]);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        }
    } else {
        upload();
    }
    // A full upload has sent the written rows too, so nothing is stale on either path.
    firstStaleRow_ = staleRowsEnd_ = 0;
}

void Texture::upload() {
    const bool fromFile = !file_.empty();
    const bool held = !pixels_.empty();  // Read again after a lost context, they are not counted as held.
    if (fromFile && !held) {
        auto reloaded = Pixels::load(file_);
        if (!reloaded) logMissing("picture", file_);
        // A file that can no longer be read becomes one clear pixel, so that there is still
        // something to upload.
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
    const void* data = fromFile ? static_cast<const void*>(pixels_.data()) : memory_.data();
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(how.layout), static_cast<GLsizei>(size_.width),
                 static_cast<GLsizei>(size_.height), 0, how.layout, how.type, data);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    uploads.bytes += bytes();
    // Only pixels that the constructor counted are taken off. This must come before they are
    // dropped, as the byte count is read from them.
    if (fromFile && held) bytesHeld -= pixels_.byteCount();
    if (fromFile) pixels_ = {};
}

}  // namespace kx
