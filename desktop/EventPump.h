// Turns the window's events into the runtime's touches, keys, text and changes of state.
#pragma once

#include <SDL_events.h>

#include <vector>

#include "desktop/KeyFingers.h"

namespace desktop {

class Window;

class EventPump {
public:
    explicit EventPump(const Window& window) : window_(window) {}

    /// Handles every waiting event. False once the user has closed the window.
    bool pump();
    bool isMinimised() const { return minimised_; }

private:
    void onWindowEvent(const SDL_WindowEvent& event);
    void onMouseButton(const SDL_MouseButtonEvent& event);
    void onFinger(const SDL_TouchFingerEvent& event);
    void onKeyDown(const SDL_KeyboardEvent& event);
    void setMinimised(bool minimised);
    void letGoOfMouse();
    void followTextFocus();

    const Window& window_;
    KeyFingers keyFingers_;
    std::vector<SDL_FingerID> fingers_;  // A finger's place here gives it a small id.
    bool mouseDown_ = false;
    bool minimised_ = false;
};

}  // namespace desktop
