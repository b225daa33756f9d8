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
    /// Made in memory: keeps its pixels, at 32 bits, to upload them again after a lost context.
    explicit Texture(Image image);
    /// Made in memory, one byte a pixel: keeps them, so that regions of it can be written.
    explicit Texture(Coverage coverage);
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
    /// Replaces a region of a texture made from coverage.
    void write(int left, int top, const Coverage& region);

    /// Binds it, uploading what the GPU lacks.
    void bind();

    /// How many textures exist, for leak checks.
    static int liveCount();
    /// What the textures uploaded to the current GL context hold there.
    static size_t uploadedBytes();
    /// What the textures hold in the game's own memory: the pixels of those from files until they are first uploaded,
    /// and those of the ones made in memory, which stay.
    static size_t heldBytes();

private:
    void upload();

    std::vector<std::uint8_t> memory_;  // Of one made in memory, rows without padding in its format.
    Pixels pixels_;                     // Of one from a file, until it is uploaded.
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
