/*
 * Hands out textures by file name, decoding a picture only when neither the current textures nor
 * the removed ones kept have it. Background requests gather during a frame, then move to one
 * decoding thread, which posts each result to the scheduler for its callback to run. The mutex
 * guards the two request queues and the decoding flag; the maps, the kept list and the callbacks
 * are used without it, and so belong to the main thread.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <iterator>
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
    if (const auto found = textures_.find(file); found != textures_.end()) return found->second.get();
    const auto kept = std::ranges::find(kept_, file, &Kept::file);
    if (kept == kept_.end()) return keep(file, Pixels::load(file));
    ++timesLoaded_[kept->file];
    keptBytes_ -= kept->texture->bytes();
    Ref<Texture>& texture = textures_[std::move(kept->file)];
    texture = std::move(kept->texture);
    kept_.erase(kept);
    return texture;
}

bool TextureCache::isKnown(std::string_view file) const {
    return textures_.contains(file) || std::ranges::find(kept_, file, &Kept::file) != kept_.end();
}

Texture* TextureCache::keep(std::string_view file, std::optional<Pixels> pixels) {
    if (!pixels) {
        logMissing("picture", file);
        return nullptr;
    }
    Ref<Texture>& texture = textures_[std::string(file)];
    // A background result may arrive after the same file was loaded directly; the texture already
    // there wins and the new pixels are dropped.
    if (!texture) {
        texture = make<Texture>(std::move(*pixels), std::string(file));
        ++timesLoaded_[std::string(file)];
    }
    return texture;
}

void TextureCache::loadInBackground(std::string file, Callback callback) {
    callbacks_.push_back(std::move(callback));
    const bool wasCached = isKnown(file);
    const std::scoped_lock lock(mutex_);
    requests_.push_back({std::move(file), wasCached});
}

void TextureCache::startBackgroundLoads() {
    const std::scoped_lock lock(mutex_);
    if (requests_.empty()) return;
    std::ranges::move(requests_, std::back_inserter(started_));
    requests_.clear();
    // A thread still at work takes the new requests too, so no two decode at once and results come
    // in the order of the callbacks.
    if (std::exchange(decoding_, true)) return;
    std::thread([this, busy = BackgroundWork()] { decodeRequests(); }).detach();
}

void TextureCache::decodeRequests() {
    std::unique_lock lock(mutex_);
    while (!started_.empty()) {
        Request request = std::move(started_.front());
        started_.pop_front();
        lock.unlock();
        // A cached picture is not decoded but still posts a result, which keeps results and
        // callbacks in step.
        auto pixels = request.wasCached ? std::nullopt : Pixels::load(request.file);
        Scheduler::instance().post([this, request = std::move(request), pixels = std::move(pixels)]() mutable {
            const Callback callback = std::move(callbacks_.front());
            callbacks_.pop_front();
            callback(request.wasCached ? load(request.file) : keep(request.file, std::move(pixels)));
        });
        lock.lock();
    }
    // Cleared under the same lock that saw the queue empty, so a new request is either seen by the
    // loop or starts another thread.
    decoding_ = false;
    idle_.notify_all();
}

void TextureCache::waitForBackgroundLoads() {
    startBackgroundLoads();
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !decoding_; });
}

void TextureCache::remove(std::string_view file) {
    const auto found = textures_.find(file);
    if (found == textures_.end()) return;
    if (keepings_ == 0) {
        textures_.erase(found);
        return;
    }
    keptBytes_ += found->second->bytes();
    kept_.push_front({found->first, std::move(found->second)});
    textures_.erase(found);
    trimKept(keptBudget_);
}

void TextureCache::trimKept(size_t budget) {
    while (keptBytes_ > budget) {
        // Pairs compare by loads, then by bytes. With a budget of 10, and A loaded once at 8
        // bytes, B once at 2 and C three times at 1, the total of 11 drops B and leaves 9.
        const auto worth = [this](const Kept& kept) {
            return std::pair{timesLoaded_[kept.file], kept.texture->bytes()};
        };
        auto leaving = kept_.begin();
        for (auto kept = kept_.begin(); kept != kept_.end(); ++kept) {
            if (worth(*kept) < worth(*leaving)) leaving = kept;
        }
        keptBytes_ -= leaving->texture->bytes();
        kept_.erase(leaving);
    }
}

void TextureCache::forgetRemoved() {
    trimKept(0);
}

void TextureCache::setKeptBudget(size_t bytes) {
    keptBudget_ = bytes;
    trimKept(keptBudget_);
}

void TextureCache::removeUnused() {
    // A count of one is the cache's own reference.
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::forEach(const std::function<void(const Texture& texture, bool kept)>& visit) const {
    for (const auto& [file, texture] : textures_) visit(*texture, false);
    for (const Kept& kept : kept_) visit(*kept.texture, true);
}

size_t TextureCache::bytes() const {
    size_t total = keptBytes_;
    for (const auto& [file, texture] : textures_) total += texture->bytes();
    return total;
}

}  // namespace kx
