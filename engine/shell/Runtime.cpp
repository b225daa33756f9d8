/*
 * Passes the shell's events on to the parts of the engine that handle them, and keeps the shell,
 * the game and the launch options for the length of the run. `start` has to come first, since the
 * accessors dereference what it stores. After that, `frame` drives the director, while input goes
 * to the touch, key and text handlers. Settings are flushed after each frame, on entering the
 * background and on stopping.
 */
#include "engine/shell/Runtime.h"

#include "engine/audio/Audio.h"
#include "engine/base/FreeMemory.h"
#include "engine/base/Singleton.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/input/TextInput.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"

namespace kx {
namespace {

struct Run {
    Shell* shell = nullptr;
    std::unique_ptr<Application> application;
    LaunchOptions options;
};

}  // namespace

// Must not be called before `start` has stored the shell: the pointer is null until then.
Shell& Shell::current() {
    return *singleton<Run>().shell;
}

namespace Runtime {

void start(Shell& shell, std::unique_ptr<Application> application, LaunchOptions options, Size framePixels) {
    giveLargeBlocksBack();
    // The folders are read from `options` here, before it is moved away below.
    Files::setWritablePath(options.dataFolder);
    Files::setSearchPaths({options.packFolder});
    Director::instance().setFrameSize(framePixels);
    // Stored before the launch call, so that `onLaunch` can already use `Shell::current` and
    // `options`.
    singleton<Run>() = {&shell, std::move(application), std::move(options)};
    // Qualified because the parameter of the same name, by now moved from, hides the function.
    Runtime::application().onLaunch();
}

// Already true inside `onLaunch`, and still true after `stop`, which does not clear the run.
bool isStarted() {
    return singleton<Run>().application != nullptr;
}

Application& application() {
    return *singleton<Run>().application;
}

const LaunchOptions& options() {
    return singleton<Run>().options;
}

void frame(float elapsedSeconds, Painting painting) {
    Director::instance().frame(elapsedSeconds, painting);
    // Comes after the director, so that settings changed during this frame are included.
    Settings::flush();
}

bool hasEnded() {
    return Director::instance().hasEnded();
}

void stop() {
    Settings::flush();
    Audio::shutDown();
}

void resize(Size framePixels) {
    Director::instance().setFrameSize(framePixels);
}

void touch(Finger change, int fingerId, Vec2 pixel) {
    auto& touches = TouchDispatcher::instance();
    // Handlers get world coordinates, not pixels.
    const Vec2 location = Director::instance().pixelToWorld(pixel);
    switch (change) {
        case Finger::Down: return touches.began(fingerId, location);
        case Finger::Moved: return touches.moved(fingerId, location);
        case Finger::Up: return touches.ended(fingerId, location);
        case Finger::Cancelled: return touches.cancelled(fingerId);
    }
}

void key(Key key) {
    auto& input = TextInput::instance();
    switch (key) {
        // As on a phone, the back key first puts the keyboard away.
        case Key::Back: return input.receiver() ? input.submit() : KeyDispatcher::instance().backPressed();
        case Key::Backspace: return input.deleteBackward();
        case Key::Enter: return input.submit();
    }
}

void text(std::string_view typed) {
    TextInput::instance().insertText(typed);
}

void composition(std::string_view unfinished) {
    TextInput::instance().setComposition(unfinished);
}

std::optional<Rect> editedField() {
    const TextReceiver* field = TextInput::instance().receiver();
    if (!field) return std::nullopt;
    const Rect area = field->editingArea();
    // World y grows upwards and pixel y downwards, so the pixel rectangle begins at the field's
    // top edge. Subtracting it from the opposite corner then gives a positive width and height.
    const Vec2 topLeft = Director::instance().worldToPixel({area.x, area.top()});
    const Vec2 extent = Director::instance().worldToPixel({area.right(), area.y}) - topLeft;
    return Rect(topLeft, {extent.x, extent.y});
}

void enterBackground() {
    // The fingers that are down now will never be seen lifting.
    TouchDispatcher::instance().cancelAll();
    application().onBackground();
    // Last, to include what the game changes in `onBackground`; a phone may end the process
    // without another call.
    Settings::flush();
}

void enterForeground() {
    application().onForeground();
}

void contextRestored() {
    // The director goes first, because the game is told that its shaders and textures are back.
    Director::instance().contextRecreated();
    application().onContextRestored();
}

}  // namespace Runtime
}  // namespace kx
