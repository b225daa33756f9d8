#include "engine/base/Object.h"

#include <atomic>

namespace kx {
namespace {

std::atomic<int> liveObjects{0};
thread_local AutoreleasePool* innermostPool = nullptr;

// A destructor may briefly hold a Ref to its own object; from this count it cannot reach zero a second time.
constexpr int kDyingCount = 1 << 30;

}  // namespace

Object::Object() {
    liveObjects.fetch_add(1, std::memory_order_relaxed);
}

Object::~Object() {
    liveObjects.fetch_sub(1, std::memory_order_relaxed);
}

int Object::liveCount() {
    return liveObjects.load(std::memory_order_relaxed);
}

void Object::keepForFrame() {
    if (references_ < kDyingCount / 2) AutoreleasePool::current().add(this);
}

void Object::release() const {
    if (--references_ > 0) return;
    references_ = kDyingCount;
    life_.reset();
    delete this;
}

std::weak_ptr<void> Object::lifeToken() const {
    if (!life_ && references_ < kDyingCount / 2) life_ = std::make_shared<char>();
    return life_;
}

AutoreleasePool::AutoreleasePool() : outer_(std::exchange(innermostPool, this)) {}

AutoreleasePool::~AutoreleasePool() {
    drain();
    innermostPool = outer_;
}

AutoreleasePool& AutoreleasePool::current() {
    if (!innermostPool) {
        thread_local AutoreleasePool outermost;
        innermostPool = &outermost;
    }
    return *innermostPool;
}

void AutoreleasePool::drain() {
    // By index, because destructors add to the pool.
    for (size_t i = 0; i < objects_.size(); ++i) {
        const Ref<Object> last = std::move(objects_[i]);
    }
    objects_.clear();
}

}  // namespace kx
