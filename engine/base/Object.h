// Reference-counted objects and the handles that keep or watch them.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace kx {

template <class T>
class Ref;
template <class T>
class WeakRef;

/// Base of everything shared. Made by `make<T>()`, kept by `Ref<T>`, watched by `WeakRef<T>`.
/// The count is not atomic: one thread at a time may handle an object.
class Object {
public:
    Object();
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    /// Second step of construction, where virtual calls and `Ref(this)` work. False makes `make` give null.
    virtual bool init() { return true; }

    /// Keeps the object alive until this thread's pool drains: on the main thread, the end of the frame.
    void keepForFrame();

    int referenceCount() const { return references_; }
    /// How many objects exist in the process, for leak checks.
    static int liveCount();

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class WeakRef;

    void retain() const { ++references_; }
    void release() const;
    std::weak_ptr<void> lifeToken() const;

    mutable int references_ = 0;
    mutable std::shared_ptr<void> life_;
};

/// An owning pointer. It converts to and from `T*`, so parameters and results stay plain pointers.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), counted_(object) {
        if (counted_) counted_->retain();
    }
    Ref(const Ref& other) : object_(other.object_), counted_(other.counted_) {
        if (counted_) counted_->retain();
    }
    Ref(Ref&& other) noexcept
        : object_(std::exchange(other.object_, nullptr)), counted_(std::exchange(other.counted_, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (counted_) counted_->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
    const Object* counted_ = nullptr;  // The same object: lets a header hold a Ref to a type it only declares.
};

/// A pointer that turns null when its object dies.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) : object_(object) {
        if (object) life_ = static_cast<const Object*>(object)->lifeToken();
    }

    T* get() const { return life_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<void> life_;
};

/// Holds the objects made on this thread while it is the innermost pool. Every thread has an outermost one.
class AutoreleasePool {
public:
    AutoreleasePool();
    AutoreleasePool(const AutoreleasePool&) = delete;
    AutoreleasePool& operator=(const AutoreleasePool&) = delete;
    ~AutoreleasePool();

    static AutoreleasePool& current();
    void add(Object* object) { objects_.emplace_back(object); }
    void drain();

private:
    AutoreleasePool* outer_;
    std::vector<Ref<Object>> objects_;
};

/// Constructs a T, runs its `init()` and hands it out autoreleased; null when `init()` fails.
template <std::derived_from<Object> T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->keepForFrame();
    return static_cast<Object*>(object)->init() ? object : nullptr;
}

/// Wraps a callback so that it does nothing once `owner` has died, and keeps `owner` alive while it runs.
template <class Callback>
auto whileAlive(Object* owner, Callback callback) {
    return [watched = WeakRef<Object>(owner), callback = std::move(callback)](auto&&... args) {
        if (const Ref<Object> alive = watched.get()) callback(std::forward<decltype(args)>(args)...);
    };
}

/// A plain value that travels as an object, in a notification for instance.
template <class T>
struct Boxed : Object {
    explicit Boxed(T boxed) : value(std::move(boxed)) {}
    T value;
};

}  // namespace kx
