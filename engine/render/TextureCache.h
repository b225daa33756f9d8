// Textures by file name.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <mutex>

#include "engine/base/StringMap.h"
#include "engine/render/Texture.h"

namespace kx {

/// A sheet removed while a `Keeping` lives, as a battle's are when it ends, stays within a budget of bytes, so that the
/// next battle that shows it does not decode it again. Over the budget, the sheets loaded least often go first; of
/// those, the smallest, for a large one is what makes the peak of decoding it again.
class TextureCache {
public:
    using Callback = std::function<void(Texture* textureOrNull)>;

    /// What is removed while one lives is kept, within the budget.
    class Keeping {
    public:
        Keeping() { ++instance().keepings_; }
        ~Keeping() { --instance().keepings_; }
        Keeping(const Keeping&) = delete;
        Keeping& operator=(const Keeping&) = delete;
    };

    static TextureCache& instance();

    /// Null for a missing or corrupt picture, which is logged.
    Texture* load(std::string_view file);
    /// Decodes on another thread, from the end of the frame on, once the pictures that the frame let go of have gone.
    /// The callback comes on the main thread in a later frame, also on failure.
    void loadInBackground(std::string file, Callback callback);
    /// Starts decoding what was asked for in the background; the director calls it at the end of each frame.
    void startBackgroundLoads();
    /// Blocks until every background load has been decoded; their callbacks then come with the next frame.
    void waitForBackgroundLoads();

    /// Whoever still holds the texture keeps it; so does the cache, under a `Keeping` and while the budget allows.
    void remove(std::string_view file);
    /// Lets go of every texture that only the cache holds, except the removed ones kept.
    void removeUnused();
    /// Lets go of the removed ones kept too.
    void forgetRemoved();
    /// How much of what was removed is kept; nothing at first.
    void setKeptBudget(size_t bytes);
    size_t size() const { return textures_.size(); }
    /// What the textures take once uploaded, the removed ones kept included.
    size_t bytes() const;
    size_t keptBytes() const { return keptBytes_; }
    /// Each texture the cache holds, for reports; `kept` when it was removed.
    void forEach(const std::function<void(const Texture& texture, bool kept)>& visit) const;

private:
    struct Request {
        std::string file;
        bool wasCached;
    };
    struct Kept {
        std::string file;
        Ref<Texture> texture;
    };

    bool isKnown(std::string_view file) const;
    Texture* keep(std::string_view file, std::optional<Pixels> pixels);
    void trimKept(size_t budget);
    void decodeRequests();

    StringMap<Ref<Texture>> textures_;
    std::list<Kept> kept_;        // The most recently removed first.
    StringMap<int> timesLoaded_;  // Of every picture the cache has held, so that the sheet of every battle stays.
    size_t keptBytes_ = 0;
    size_t keptBudget_ = 0;
    int keepings_ = 0;
    std::deque<Callback> callbacks_;  // Main thread only, in the order of the requests.

    std::mutex mutex_;
    std::condition_variable idle_;
    std::deque<Request> requests_;  // Asked for in this frame.
    std::deque<Request> started_;   // Handed to the decoding thread.
    bool decoding_ = false;
};

}  // namespace kx
