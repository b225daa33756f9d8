// How a shell drives the library. Every call belongs to the thread that owns the GL context.
#pragma once

#include <memory>
#include <string_view>

#include "engine/base/Geometry.h"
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
void frame(float elapsedSeconds);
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
/// True while a field is being edited: the shell shows its keyboard.
bool wantsText();

void enterBackground();
void enterForeground();
/// The GL context was lost and a new one is current.
void contextRestored();

}  // namespace kx::Runtime
