// A picture as the GPU holds it.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/render/Image.h"
#include "engine/render/Pixels.h"

namespace kx {

/// Uploaded when it is first drawn, so it can be made without a GL context.
class Texture : public Object {
public:
    /// Made in memory: keeps its pixels, at 32 bits, so that regions of it can be written.
    explicit Texture(Image image);
    /// From a file: drops its pixels once uploaded, and reads the file again after a lost context.
    Texture(Pixels pixels, std::string file);
    ~Texture() override;

    Size size() const { return size_; }
    const std::string& file() const { return file_; }
    PixelFormat format() const { return format_; }
    /// What the GPU holds of it once it is uploaded.
    size_t bytes() const { return static_cast<size_t>(size_.width) * size_.height * bytesPerPixel(format_); }
    /// Whether its pixels still wait on the CPU for their first draw.
    bool awaitsUpload() const { return !pixels_.empty(); }
    /// Replaces a region of a texture that came from no file.
    void write(int left, int top, const Image& region);

    /// Binds it, uploading what the GPU lacks.
    void bind();

    /// How many textures exist, for leak checks.
    static int liveCount();
    /// What the textures uploaded to the current GL context hold there.
    static size_t uploadedBytes();

private:
    void upload();

    Image image_;    // Of one made in memory.
    Pixels pixels_;  // Of one from a file, until it is uploaded.
    std::string file_;
    Size size_;
    PixelFormat format_ = PixelFormat::Rgba8888;
    unsigned handle_ = 0;
    int context_ = 0;
    int firstStaleRow_ = 0;
    int staleRowsEnd_ = 0;
    bool opaque_ = false;

    friend class Renderer;
};

}  // namespace kx
