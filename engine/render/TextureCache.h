// Textures by file name.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include "engine/base/StringMap.h"
#include "engine/render/Texture.h"

namespace kx {

class TextureCache {
public:
    using Callback = std::function<void(Texture* textureOrNull)>;

    static TextureCache& instance();

    /// Null for a missing or corrupt picture, which is logged.
    Texture* load(std::string_view file);
    /// Decodes on another thread. The callback comes on the main thread in a later frame, also on failure.
    void loadInBackground(std::string file, Callback callback);
    /// Blocks until every background load has been decoded; their callbacks then come with the next frame.
    void waitForBackgroundLoads();

    /// Whoever still holds the texture keeps it.
    void remove(std::string_view file);
    void removeUnused();
    size_t size() const { return textures_.size(); }
    /// What the textures take once uploaded.
    size_t bytes() const;
    /// Each texture the cache holds, for reports.
    void forEach(const std::function<void(const Texture&)>& visit) const;

private:
    struct Request {
        std::string file;
        bool wasCached;
    };

    Texture* keep(std::string_view file, std::optional<Pixels> pixels);
    void decodeRequests();

    StringMap<Ref<Texture>> textures_;
    std::deque<Callback> callbacks_;  // Main thread only, in the order of the requests.

    std::mutex mutex_;
    std::condition_variable idle_;
    std::deque<Request> requests_;
    bool decoding_ = false;
};

}  // namespace kx
