// Named notifications: synchronous, nestable, delivered in the order of registration.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/Object.h"

namespace kx {

/// What travels with a notification: nothing, an integer or an object.
class Payload {
public:
    Payload() = default;
    Payload(int number) : number_(number), hasNumber_(true) {}
    Payload(Object* object) : object_(object) {}
    template <class T>
    Payload(const Ref<T>& object) : object_(object.get()) {}

    /// A text, boxed.
    static Payload ofText(std::string text) { return make<Boxed<std::string>>(std::move(text)); }

    bool isNothing() const { return !hasNumber_ && !object_; }
    /// 0 unless the payload is an integer.
    int number() const { return number_; }
    /// Null unless the payload is a T.
    template <class T>
    T* as() const {
        return dynamic_cast<T*>(object_.get());
    }
    /// Empty unless the payload is a text.
    std::string text() const {
        const auto* boxed = as<Boxed<std::string>>();
        return boxed ? boxed->value : std::string();
    }

private:
    Ref<Object> object_;
    int number_ = 0;
    bool hasNumber_ = false;
};

/// An observer's callback. It is made from a lambda whose parameter says what it wants:
///   ()                 nothing
///   (int)              the integer, 0 when there is none
///   (const T&), (T&)   an object; not called when the payload is no T
///   (T*)               an object; null when the payload is no T
///   (const Payload&)   whatever came
class NotificationHandler {
public:
    template <class Lambda, class = decltype(&Lambda::operator())>
    requires(!std::is_same_v<Lambda, NotificationHandler>) NotificationHandler(Lambda lambda)
        : call_(adapt(std::move(lambda), &Lambda::operator())) {}

    void operator()(const Payload& payload) const { call_(payload); }

private:
    template <class Lambda, class Result>
    static auto adapt(Lambda lambda, Result (Lambda::*)() const) {
        return [lambda = std::move(lambda)](const Payload&) { lambda(); };
    }

    template <class Lambda, class Result, class Parameter>
    static auto adapt(Lambda lambda, Result (Lambda::*)(Parameter) const) {
        return [lambda = std::move(lambda)](const Payload& payload) {
            using Wanted = std::remove_cvref_t<Parameter>;
            if constexpr (std::is_same_v<Wanted, Payload>) {
                lambda(payload);
            } else if constexpr (std::is_same_v<Wanted, int>) {
                lambda(payload.number());
            } else if constexpr (std::is_pointer_v<Wanted>) {
                lambda(payload.as<std::remove_pointer_t<Wanted>>());
            } else if (auto* object = payload.as<Wanted>()) {
                lambda(*object);
            }
        };
    }

    std::function<void(const Payload&)> call_;
};

/// Calls every observer of the name. One removed meanwhile is skipped; one added meanwhile waits for the next post.
void postNotification(std::string_view name, const Payload& payload = {});

/// The observations of one owner; they end with it. Nodes have theirs built in (`Node::observeOnStage`).
/// Adding is safe on any thread; posting belongs to the main thread.
class Observers {
public:
    /// An `owner` is kept alive while one of its handlers runs.
    explicit Observers(Object* owner = nullptr) : owner_(owner) {}
    Observers(const Observers&) = delete;
    Observers& operator=(const Observers&) = delete;
    ~Observers() { clear(); }

    void add(std::string_view name, NotificationHandler handler);
    /// Ends every observation of this name.
    void remove(std::string_view name);
    void clear();
    bool observes(std::string_view name) const;

    struct Entry;

private:
    Object* owner_;
    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace kx
