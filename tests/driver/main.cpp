// Plays one journey: the real client against the real server, on a virtual clock and without a display.
#include <CLI/CLI.hpp>

#include "BuildPaths.h"
#include "tests/driver/client/Client.h"
#include "tests/driver/client/CrashReport.h"
#include "tests/driver/stage/Kills.h"
#include "tests/driver/stage/Stage.h"

namespace {

template <class Kind>
void list(std::string_view prefix) {
    for (const auto& [name, phrase] : Kind::all()) fmt::print("{}{} {}\n", prefix, name, phrase->parameters);
}

/// Inherited by the clients: no display, no sound device, no proxy, and the same calendar everywhere.
void isolateFromTheMachine() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "none", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("LP_NUM_THREADS", "0", 1);
    setenv("no_proxy", "*", 1);
    setenv("TZ", "UTC0", 1);
    tzset();
}

}  // namespace

int main(int argc, char** argv) try {
    using namespace drive;
    reportCrashes();
    if (argc == 2 && std::string_view(argv[1]) == ClientProcess::kOption) return serveAsClient();
    if (argc == 5 && std::string_view(argv[1]) == kServerProcessOption) return serveAsServer(argv[2], argv[3], argv[4]);

    std::filesystem::path journey;
    Stage::Options options{.pack = KELVORAXE_PACK_DIR};
    CLI::App command("Plays one journey; the exit status is 0 when it holds. See docs/testing.md.");
    KillOptions kills;
    auto* file = command.add_option("FILE", journey, "The journey")->check(CLI::ExistingFile);
    auto* killing = command
                        .add_option("--kills", kills.kills,
                                    "Instead of a journey: kill the game or the server that many times, and check "
                                    "each next start")
                        ->excludes(file);
    command.add_option("--seed", kills.seed, "Chooses the moments of the kills (1)")->needs(killing);
    command.add_option("--shots", options.shots, "Where screenshots and logs go (build/shots/JOURNEY)");
    command.add_option("--pack", options.pack, "The packaged resources")->check(CLI::ExistingDirectory);
    command.add_flag("-v,--verbose", options.verbose, "Print each step, and the client's log");
    command.add_flag_callback(
        "--steps",
        [] {
            list<StageStep>("");
            list<Step>("");
            list<Expectation>("expect ");
            list<TestScene>("scene ");
            throw CLI::Success();
        },
        "List everything a journey can say");
    command.failure_message([](const CLI::App*, const CLI::Error& error) {
        return fmt::format("kelvoraxe-drive: {}; see --help\n", error.what());
    });
    CLI11_PARSE(command, argc, argv);
    if (journey.empty() && kills.kills == 0) {
        fmt::print(stderr, "kelvoraxe-drive: name a journey, or --kills; see --help\n");
        return EXIT_FAILURE;
    }

    if (options.shots.empty()) options.shots = KELVORAXE_SHOTS_DIR / (kills.kills > 0 ? "kills" : journey.stem());
    options.pack = absolute(options.pack);
    isolateFromTheMachine();
    Stage stage(options);
    return (kills.kills > 0 ? playKills(stage, kills) : stage.playJourney(journey)) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "kelvoraxe-drive: {}\n", error.what());
    return EXIT_FAILURE;
}
