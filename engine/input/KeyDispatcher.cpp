/*
 * Keeps the listeners in order of registration and calls each of them on a press.
 */
#include "engine/input/KeyDispatcher.h"

#include "engine/base/Singleton.h"

namespace kx {

KeyDispatcher& KeyDispatcher::instance() {
    return singleton<KeyDispatcher>();
}

void KeyDispatcher::add(Object* delegate, std::function<void()> onBack) {
    listeners_.push_back({delegate, std::move(onBack)});
}

void KeyDispatcher::remove(Object* delegate) {
    std::erase_if(listeners_, [delegate](const Listener& listener) { return listener.delegate == delegate; });
}

void KeyDispatcher::backPressed() {
    // Runs over a copy, so a handler may add or remove listeners; one removed meanwhile is still
    // called this time.
    for (const Listener& listener : std::vector(listeners_)) listener.onBack();
}

}  // namespace kx
