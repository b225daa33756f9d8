// The desktop shell: options, the window and the frame loop.
#include <SDL.h>
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <filesystem>
#include <thread>

#include "BuildPaths.h"
#include "desktop/DesktopShell.h"
#include "desktop/EventPump.h"
#include "desktop/Window.h"
#include "engine/base/VisualRandom.h"
#include "engine/base/WallClock.h"
#include "engine/shell/Runtime.h"

namespace {

namespace fs = std::filesystem;
namespace Runtime = kx::Runtime;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

// An empty XDG_DATA_HOME counts as unset. With no HOME either, the folder is relative to the
// working directory until prepareFolders makes it absolute.
std::string defaultDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data != '\0') return fs::path(data) / "kelvoraxe";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/kelvoraxe";
}

void prepareFolders(kx::LaunchOptions& options) {
    // With an error code passed in, a folder that isn't there gives false instead of an exception,
    // so the user gets the message below.
    std::error_code error;
    if (!fs::is_directory(options.packFolder, error) || fs::is_empty(options.packFolder, error)) {
        throw std::runtime_error(
            fmt::format("no pack in {}: build it with ./run, or name another with --pack", options.packFolder));
    }
    // A folder that already exists is no error here, so every launch can make this call.
    fs::create_directories(options.dataFolder, error);
    if (error) {
        throw std::runtime_error(fmt::format("cannot create {}: name another folder with --data", options.dataFolder));
    }
    // From here on the paths no longer depend on the working directory.
    options.packFolder = fs::absolute(options.packFolder);
    options.dataFolder = fs::absolute(options.dataFolder);
}

void runFrames(desktop::Window& window, desktop::DesktopShell& shell) {
    desktop::EventPump events(window);
    auto previous = Clock::now();
    auto due = previous;
    while (events.pump() && !Runtime::hasEnded()) {
        if (events.isMinimised()) {
            // A null argument leaves the event in the queue, so the next pump still gets it.
            // Resetting `previous` then keeps the time spent minimised out of the next frame's
            // step.
            SDL_WaitEvent(nullptr);
            previous = Clock::now();
            continue;
        }
        const auto now = Clock::now();
        shell.deliverAnswers(Runtime::application());
        Runtime::frame(Seconds(now - std::exchange(previous, now)).count());
        window.present();
        // Presenting waits for the screen only where the driver can, and a screen may be faster than the game wants.
        const Seconds interval(kx::Director::instance().frameInterval());
        // Counting from the last due time, not from now, keeps small oversleeps from adding up.
        // With an interval of 16 ms, due at 100 and now at 105, it sleeps until 116. With now at
        // 150, due becomes 150: there is no sleep, and no burst of frames to catch up.
        due = std::max(due + std::chrono::duration_cast<Clock::duration>(interval), now);
        std::this_thread::sleep_until(due);
    }
}

}  // namespace

// The try covers the whole body, so the window and shell are already destroyed when the handler
// prints its line.
int main(int argc, char** argv) try {
    kx::LaunchOptions options{.packFolder = KELVORAXE_PACK_DIR, .dataFolder = defaultDataFolder()};
    std::string size = "1136x640";
    std::string account = "player";

    CLI::App command(
        "Kelvoraxe on the desktop. The mouse is a finger and Esc the back key; WASD or the arrows walk,\n"
        "J attacks, K L U I O cast skills, Space unleashes rage and 1 2 3 drink potions.");
    // These defaults reach only options added after this call. An option given twice takes its
    // last value: `--size 800x600 --size 1024x768` opens 1024x768.
    command.option_defaults()->always_capture_default()->take_last();
    command.add_option("--pack", options.packFolder, "The packaged resources")->type_name("DIR");
    command.add_option("--data", options.dataFolder, "Where settings and updates are kept")->type_name("DIR");
    command.add_option("--resource-url", options.resourceUrl, "The server of the resource list")->type_name("URL");
    command.add_option("--size", size, "The window's size")->type_name("WxH");
    command.add_option("--account", account, "The account to log in as")->type_name("NAME");
    command.failure_message([](const CLI::App*, const CLI::Error& error) {
        return fmt::format("kelvoraxe: {}; see --help\n", error.what());
    });
    // Returns from main by itself on a bad option and also after --help.
    CLI11_PARSE(command, argc, argv);

    const auto windowSize = desktop::parseWindowSize(size);
    if (!windowSize) throw std::runtime_error("--size wants WxH, at least 320x240, such as 1136x640");
    while (options.resourceUrl.ends_with('/')) options.resourceUrl.pop_back();
    prepareFolders(options);

    // Declared before the shell, so it is destroyed after it.
    desktop::Window window(*windowSize);
    desktop::DesktopShell shell(account, options.dataFolder);
    // Or every launch would show the same loading picture and tip.
    kx::VisualRandom::seed(static_cast<uint32_t>(kx::WallClock::milliseconds()));
    // The size passed on is in pixels: at a density of 2, a window of 1136x640 gives 2272x1280.
    Runtime::start(shell, kx::createApplication(), options, window.frameSize());
    runFrames(window, shell);
    Runtime::stop();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "kelvoraxe: {}\n", error.what());
    return EXIT_FAILURE;
}
