#include "engine/render/TextureCache.h"

#include <thread>

#include "engine/base/BackgroundWork.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Singleton.h"

namespace kx {

TextureCache& TextureCache::instance() {
    return singleton<TextureCache>();
}

Texture* TextureCache::load(std::string_view file) {
    const auto found = textures_.find(file);
    return found != textures_.end() ? found->second.get() : keep(file, Pixels::load(file));
}

Texture* TextureCache::keep(std::string_view file, std::optional<Pixels> pixels) {
    if (!pixels) {
        logMissing("picture", file);
        return nullptr;
    }
    Ref<Texture>& texture = textures_[std::string(file)];
    if (!texture) texture = make<Texture>(std::move(*pixels), std::string(file));
    return texture;
}

void TextureCache::loadInBackground(std::string file, Callback callback) {
    callbacks_.push_back(std::move(callback));
    const bool wasCached = textures_.contains(file);
    const std::scoped_lock lock(mutex_);
    requests_.push_back({std::move(file), wasCached});
    if (std::exchange(decoding_, true)) return;
    std::thread([this, busy = BackgroundWork()] { decodeRequests(); }).detach();
}

void TextureCache::decodeRequests() {
    std::unique_lock lock(mutex_);
    while (!requests_.empty()) {
        Request request = std::move(requests_.front());
        requests_.pop_front();
        lock.unlock();
        auto pixels = request.wasCached ? std::nullopt : Pixels::load(request.file);
        Scheduler::instance().post([this, request = std::move(request), pixels = std::move(pixels)]() mutable {
            const Callback callback = std::move(callbacks_.front());
            callbacks_.pop_front();
            callback(request.wasCached ? load(request.file) : keep(request.file, std::move(pixels)));
        });
        lock.lock();
    }
    decoding_ = false;
    idle_.notify_all();
}

void TextureCache::waitForBackgroundLoads() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !decoding_; });
}

void TextureCache::remove(std::string_view file) {
    if (const auto found = textures_.find(file); found != textures_.end()) textures_.erase(found);
}

void TextureCache::removeUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::forEach(const std::function<void(const Texture&)>& visit) const {
    for (const auto& [file, texture] : textures_) visit(*texture);
}

size_t TextureCache::bytes() const {
    size_t total = 0;
    for (const auto& [file, texture] : textures_) total += texture->bytes();
    return total;
}

}  // namespace kx
