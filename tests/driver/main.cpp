// Plays one journey, or lets the monkey loose: the real client against the real server, on a virtual clock and
// without a display.
#include <CLI/CLI.hpp>

#include "BuildPaths.h"
#include "tests/driver/client/Client.h"
#include "tests/driver/client/CrashReport.h"
#include "tests/driver/monkey/Monkey.h"
#include "tests/driver/stage/Kills.h"
#include "tests/driver/stage/Stage.h"

namespace {

/// The monkey's steps when `--monkey` comes without `--steps N`.
constexpr long kMonkeySteps = 1000;

// The names come out in alphabetical order, since a map keeps them; the prefix is the word that a
// journey's line needs before the name.
template <class Kind>
void list(std::string_view prefix) {
    for (const auto& [name, phrase] : Kind::all()) fmt::print("{}{} {}\n", prefix, name, phrase->parameters);
}

/// Inherited by the clients: no display, no sound device, no proxy, and the same calendar everywhere.
void isolateFromTheMachine() {
    // The last argument, 1, replaces a value that the shell may have set already.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "none", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("LP_NUM_THREADS", "0", 1);
    setenv("no_proxy", "*", 1);
    setenv("TZ", "UTC0", 1);
    // Makes this process take up the new zone too.
    tzset();
}

}  // namespace

int main(int argc, char** argv) try {
    using namespace drive;
    reportCrashes();
    // The two process roles are settled before CLI11 sees the arguments, because the parser is
    // told nothing of these options. The argument count must match as well.
    if (argc == 2 && std::string_view(argv[1]) == ClientProcess::kOption) return serveAsClient();
    if (argc == 5 && std::string_view(argv[1]) == kServerProcessOption) return serveAsServer(argv[2], argv[3], argv[4]);

    std::filesystem::path journey;
    std::optional<std::uint32_t> monkeySeed;
    std::vector<long> monkeySteps;
    Stage::Options options{.pack = KELVORAXE_PACK_DIR};
    CLI::App command("Plays one journey, or a seeded monkey; the exit status is 0 when it holds. See docs/testing.md.");
    CLI::Option* file = command.add_option("FILE", journey, "The journey")->check(CLI::ExistingFile);
    command.add_option("--monkey", monkeySeed, "Taps, drags and types at random, with the server failing at random")
        ->excludes(file);
    CLI::Option* steps =
        command
            .add_option(
                "--steps", monkeySteps,
                fmt::format("Alone: lists everything a journey can say. With N: the monkey's steps ({})", kMonkeySteps))
            ->expected(0, 1);
    KillOptions kills;
    auto* killing = command
                        .add_option("--kills", kills.kills,
                                    "Instead of a journey: kill the game or the server that many times, and check "
                                    "each next start")
                        ->excludes(file);
    command.add_option("--seed", kills.seed, "Chooses the moments of the kills (1)")->needs(killing);
    command.add_option("--shots", options.shots, "Where screenshots and logs go (build/shots/JOURNEY)");
    command.add_option("--pack", options.pack, "The packaged resources")->check(CLI::ExistingDirectory);
    command.add_flag("-v,--verbose", options.verbose, "Print each step, and the client's log");
    command.failure_message([](const CLI::App*, const CLI::Error& error) {
        return fmt::format("kelvoraxe-drive: {}; see --help\n", error.what());
    });
    CLI11_PARSE(command, argc, argv);
    // A bare `--steps` counts as given but leaves an empty first result, while `--steps 50` leaves
    // "50" and goes on to play.
    if (steps->count() > 0 && steps->results().front().empty()) {
        list<StageStep>("");
        list<Step>("");
        list<Expectation>("expect ");
        list<TestScene>("scene ");
        return EXIT_SUCCESS;
    }
    // Steps mean something only to the monkey, so a journey together with `--steps 50` is turned
    // down here, as is a call that names nothing to play. `--kills 0` counts as no kills.
    if (kills.kills == 0 && !monkeySeed && (journey.empty() || !monkeySteps.empty())) {
        fmt::print(stderr, "kelvoraxe-drive: give a journey, --monkey SEED or --kills N; see --help\n");
        return EXIT_FAILURE;
    }

    if (options.shots.empty()) {
        // With `--monkey 7` the folder is monkey-7, and for a journey shop.journey it is shop. The
        // seed is an optional, so seed 0 still counts as a seed.
        options.shots = std::filesystem::path(KELVORAXE_SHOTS_DIR) / (monkeySeed ? fmt::format("monkey-{}", *monkeySeed)
                                                                      : kills.kills ? std::string("kills")
                                                                                    : journey.stem().string());
    }
    // A relative path would lead elsewhere from a process with another working directory.
    options.pack = absolute(options.pack);
    // Has to come before the stage, as a process inherits the environment only as it is when it
    // starts.
    isolateFromTheMachine();
    Stage stage(options);
    // The check above has made sure that there are kills, a seed or a journey, so what remains
    // after these two lines is the monkey.
    if (kills.kills > 0) return playKills(stage, kills) ? EXIT_SUCCESS : EXIT_FAILURE;
    if (!monkeySeed) return stage.playJourney(journey) ? EXIT_SUCCESS : EXIT_FAILURE;
    // Must outlive the play, because the monkey keeps a reference to it. The steps are empty when
    // `--steps` was left out, which gives 1000.
    const MonkeyOptions monkey{
        .seed = *monkeySeed, .steps = monkeySteps.empty() ? kMonkeySteps : monkeySteps.front(), .program = argv[0]};
    return playMonkey(stage, monkey) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    // The handler belongs to the whole of main, so the stage has already been destroyed when this
    // prints.
    fmt::print(stderr, "kelvoraxe-drive: {}\n", error.what());
    return EXIT_FAILURE;
}
