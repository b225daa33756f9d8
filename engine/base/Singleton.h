// The one way to make a process-wide instance.
#pragma once

#include "engine/base/Object.h"

namespace kx {

/// The only T, made on first use and never destroyed, so that no destructor runs in an unknown order at exit.
template <class T>
T& singleton() {
    static T* const instance = new T();
    if constexpr (std::derived_from<T, Object>) {
        [[maybe_unused]] static const Ref<T>* const keeper = new Ref<T>(instance);
    }
    return *instance;
}

}  // namespace kx
