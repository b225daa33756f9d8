// The device's back key.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/Object.h"

namespace kx {

class KeyDispatcher {
public:
    static KeyDispatcher& instance();

    /// The delegate stays alive until it is removed.
    void add(Object* delegate, std::function<void()> onBack);
    void remove(Object* delegate);
    void backPressed();

private:
    struct Listener {
        Ref<Object> delegate;
        std::function<void()> onBack;
    };
    std::vector<Listener> listeners_;
};

}  // namespace kx
