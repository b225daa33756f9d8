// How a shell drives the library. Every call belongs to the thread that owns the GL context.
#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Director.h"
#include "engine/shell/Application.h"
#include "engine/shell/Shell.h"

namespace kx::Runtime {

enum class Finger { Down, Moved, Up, Cancelled };
enum class Key { Back, Backspace, Enter };

/// Once, with the GL ES 2 context current. The shell must outlive the run.
void start(Shell& shell, std::unique_ptr<Application> application, LaunchOptions options, Size framePixels);
bool isStarted();
Application& application();
const LaunchOptions& options();

/// Advances the game and draws it; the shell then presents the picture.
void frame(float elapsedSeconds, Painting painting = Painting::Full);
/// The game has asked to quit: the shell calls `stop` and leaves.
bool hasEnded();
/// Saves the settings and closes the sound device.
void stop();

void resize(Size framePixels);
/// `pixel` counts from the top left of the frame, as window systems do.
void touch(Finger change, int fingerId, Vec2 pixel);
void key(Key key);
/// Typed UTF-8 text.
void text(std::string_view typed);
/// What an input method is still composing; empty when it has finished.
void composition(std::string_view unfinished);
/// The field being edited, in pixels from the top left. While there is one, the shell shows its keyboard.
std::optional<Rect> editedField();

void enterBackground();
void enterForeground();
/// The GL context was lost and a new one is current.
void contextRestored();

}  // namespace kx::Runtime
