/*
 * Drains SDL's queue once per call and passes what it finds to the runtime. The mouse and the
 * screen's fingers become touches with separate ids, while keys go either to the edited text field
 * or to `KeyFingers`, which turns them into further touches. The text focus is matched before the
 * queue is read, and the held keys are applied after it, so that steering follows the state that
 * all waiting events leave behind.
 */
#include "desktop/EventPump.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "desktop/Window.h"
#include "engine/shell/Runtime.h"

namespace desktop {
namespace {

namespace Runtime = kx::Runtime;
using Runtime::Finger;

constexpr int kMouseFinger = 0;
constexpr int kFirstScreenFinger = 1;
// Marks a place in `fingers_` that is free to be used again.
constexpr SDL_FingerID kLifted = -1;

void pasteClipboard() {
    const std::unique_ptr<char, decltype(&SDL_free)> clipboard(SDL_GetClipboardText(), &SDL_free);
    const std::string_view text = clipboard.get();
    // Only the first line is pasted. Without a line break, find_first_of gives npos and the whole
    // text is kept.
    Runtime::text(text.substr(0, text.find_first_of("\r\n")));
}

}  // namespace

bool EventPump::pump() {
    followTextFocus();
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        switch (event.type) {
            case SDL_QUIT: return false;
            case SDL_WINDOWEVENT: onWindowEvent(event.window); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: onMouseButton(event.button); break;
            case SDL_MOUSEMOTION:
                if (mouseDown_) {
                    Runtime::touch(Finger::Moved, kMouseFinger, window_.pixelAt({event.motion.x, event.motion.y}));
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: onFinger(event.tfinger); break;
            case SDL_KEYDOWN: onKeyDown(event.key); break;
            // Sent even while a field is edited: a key pressed before the field opened must still
            // lift its finger.
            case SDL_KEYUP: keyFingers_.release(event.key.keysym.scancode); break;
            case SDL_TEXTINPUT: Runtime::text(event.text.text); break;
            case SDL_TEXTEDITING: Runtime::composition(event.edit.text); break;
            default: break;
        }
    }
    keyFingers_.update();
    return true;
}

void EventPump::onWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: Runtime::resize(window_.frameSize()); break;
        case SDL_WINDOWEVENT_MINIMIZED: setMinimised(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: setMinimised(false); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: letGoOfMouse(); break;
        default: break;
    }
}

/// A button let go in another window may never be reported, and the joystick would stay pushed.
void EventPump::letGoOfMouse() {
    if (!std::exchange(mouseDown_, false)) return;
    Runtime::touch(Finger::Cancelled, kMouseFinger, {});
}

void EventPump::onMouseButton(const SDL_MouseButtonEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    // Dropping a change that brings nothing new also drops the release that follows a touch
    // already cancelled by `letGoOfMouse`.
    if (event.button != SDL_BUTTON_LEFT || down == mouseDown_) return;
    mouseDown_ = down;
    Runtime::touch(down ? Finger::Down : Finger::Up, kMouseFinger, window_.pixelAt({event.x, event.y}));
}

void EventPump::onFinger(const SDL_TouchFingerEvent& event) {
    // A touch pad reports fingers too, but it already moves the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const Finger change = event.type == SDL_FINGERDOWN ? Finger::Down
                          : event.type == SDL_FINGERUP ? Finger::Up
                                                       : Finger::Moved;
    // A new finger takes the first free place, others look for their own. If fingers at places 0
    // and 1 have ids 1 and 2 and the first lifts, the next finger down gets place 0 and id 1
    // again.
    auto place = std::ranges::find(fingers_, change == Finger::Down ? kLifted : event.fingerId);
    if (place == fingers_.end()) {
        // A move or lift of a finger whose press was not recorded has no id to go by.
        if (change != Finger::Down) return;
        place = fingers_.emplace(place);
    }
    *place = change == Finger::Up ? kLifted : event.fingerId;
    const int id = kFirstScreenFinger + static_cast<int>(place - fingers_.begin());
    // SDL gives finger positions as fractions of the window, unlike the mouse's window
    // coordinates, hence the different conversion.
    Runtime::touch(change, id, window_.frameSize().at({event.x, event.y}));
}

void EventPump::onKeyDown(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    if (key == SDLK_ESCAPE) {
        // Holding Escape goes back once, whereas a held Backspace goes on deleting.
        if (event.repeat == 0) Runtime::key(Runtime::Key::Back);
    } else if (!Runtime::editedField()) {
        keyFingers_.press(event.keysym.scancode);
    } else if (key == SDLK_BACKSPACE) {
        Runtime::key(Runtime::Key::Backspace);
    } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        Runtime::key(Runtime::Key::Enter);
    } else if (key == SDLK_v && (event.keysym.mod & KMOD_CTRL) != 0) {
        pasteClipboard();
    }
}

void EventPump::setMinimised(bool minimised) {
    // Maximising or restoring a window that was not minimised must not report a return to the
    // foreground.
    if (minimised == minimised_) return;
    minimised_ = minimised;
    minimised ? Runtime::enterBackground() : Runtime::enterForeground();
}

/// The input method is on only while a field is edited; otherwise it would eat the battle keys.
void EventPump::followTextFocus() {
    const auto field = Runtime::editedField();
    if (field.has_value() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (!field) return SDL_StopTextInput();
    SDL_StartTextInput();
    // The field is in pixels and SDL wants window units: at a density of 2, pixel 300 becomes 150.
    const auto toWindow = [this](float pixels) { return static_cast<int>(pixels / window_.pixelDensity()); };
    SDL_Rect area{toWindow(field->x), toWindow(field->y), toWindow(field->width), toWindow(field->height)};
    SDL_SetTextInputRect(&area);
}

}  // namespace desktop
