// A picture as the GPU holds it.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/render/Image.h"

namespace kx {

/// Uploaded when it is first drawn, so it can be made without a GL context. One that came from a file drops its
/// pixels then, and reads the file again after a lost context; any other keeps them.
class Texture : public Object {
public:
    explicit Texture(Image image, std::string file = {});
    ~Texture() override;

    Size size() const { return size_; }
    const std::string& file() const { return file_; }
    /// What the GPU holds of it once it is uploaded.
    size_t bytes() const { return static_cast<size_t>(size_.width) * size_.height * sizeof(Color); }
    /// Replaces a region of a texture that came from no file.
    void write(int left, int top, const Image& region);

    /// Binds it, uploading what the GPU lacks.
    void bind();

    /// How many textures exist, for leak checks.
    static int liveCount();
    /// What the textures uploaded to the current GL context hold there.
    static size_t uploadedBytes();

private:
    Image image_;
    std::string file_;
    Size size_;
    unsigned handle_ = 0;
    int context_ = 0;
    int firstStaleRow_ = 0;
    int staleRowsEnd_ = 0;
    bool opaque_ = false;

    friend class Renderer;
};

}  // namespace kx
