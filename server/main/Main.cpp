// kelvoraxe-server: runs the development server until it is interrupted.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>

#include "BuildPaths.h"
#include "server/Server.h"

namespace {

// Handed to each poll. The interrupt flag is read between polls, so a longer wait can delay the
// shutdown.
constexpr std::chrono::milliseconds kPollWait{100};

// A type that a signal handler may write to; volatile makes the loop read it afresh each time.
volatile std::sig_atomic_t interrupted = 0;

// An empty XDG_DATA_HOME counts as unset. With HOME=/srv the result is
// /srv/.local/share/kelvoraxe-server; without HOME it lies below the working directory.
std::filesystem::path defaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const std::filesystem::path base = xdg && *xdg ? xdg : std::filesystem::path(home ? home : ".") / ".local/share";
    return base / "kelvoraxe-server";
}

}  // namespace

int main(int argc, char** argv) {
    // The defaults are set before parsing, and an option that is not given leaves its default in
    // place.
    server::Options options{.pack = KELVORAXE_PACK_DIR, .data = defaultDataFolder()};
    std::vector<std::string> fixtures;

    CLI::App app{"The Kelvoraxe development server: HTTP on port 8282, sockets on 9123 and 9125."};
    app.add_option("--pack", options.pack, "The pack whose tables set the rules")->type_name("DIR");
    app.add_option("--tables", options.tables, "The server's own tables (server-tables/ beside the pack)")
        ->type_name("DIR");
    app.add_option("--data", options.data, "Where the database is kept")->type_name("DIR");
    app.add_option("--updates", options.updates, "Serve the hot update's version and changed files from here")
        ->type_name("DIR");
    app.add_option("--address", options.address, "The IPv4 address to listen on (127.0.0.1)")->type_name("IP");
    app.add_option("--fixture", fixtures, "Give the account of this name a ready-made role: newcomer or veteran")
        ->type_name("NAME");
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return fmt::format("kelvoraxe-server: {}; see --help\n", error.what());
    });
    // Returns from main by itself on a bad option and after --help.
    CLI11_PARSE(app, argc, argv);

    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { interrupted = 1; });
    try {
        server::Server server(options);
        // One word serves as both the kind of role and the account's name, and the roles are in
        // place before the server reports that it listens.
        for (const auto& fixture : fixtures) server.installFixture(fixture, fixture);
        fmt::print("Listening on {}:{}\n", options.address, server::kHttpPort);
        // Output to a pipe is buffered in blocks, so without the flush a program waiting for this
        // line might not see it.
        std::fflush(stdout);
        while (!interrupted) server.poll(kPollWait);
    } catch (const std::exception& error) {
        fmt::print(stderr, "kelvoraxe-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
