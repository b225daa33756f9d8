// kelvoraxe-pack: builds the sample pack from content/.
#include <CLI/CLI.hpp>

#include "packer/Packer.h"
#include "packer/art/ContactSheet.h"
#include "packer/core/Support.h"

int main(int argc, char** argv) {
    CLI::App app("Builds the sample pack from its sources; see docs/content.md.");
    std::string content = "content";
    std::string pack = "build/pack";
    app.add_option("--content", content, "The folder of sources")->capture_default_str();
    app.add_option("--pack", pack, "The folder to bring up to date")->capture_default_str();
    std::string serverTables;
    app.add_option("--server-tables", serverTables,
                   "Where the development server's own tables go (server-tables/ beside the pack)");
    std::string feature;
    app.add_option("--contact-sheet", feature,
                   "Only draw this feature's pictures (or \"glyphs\") into contact/, beside the pack");
    // On a bad option or a call for help this returns from main at once, so nothing below has run
    // and no folder is touched.
    CLI11_PARSE(app, argc, argv);

    try {
        if (!feature.empty()) {
            // The step up is resolved in the text alone: build/pack gives build/contact, whether
            // or not build/pack exists yet.
            const std::filesystem::path folder = (std::filesystem::path(pack) / "../contact").lexically_normal();
            for (const auto& page : packer::writeContactSheet(content, feature, folder))
                fmt::print("{}\n", page.string());
            return 0;
        }
        // The fingerprint of the running program's own file stands for its edition, so a packer
        // built from other code counts as another edition. The path ties the tool to Linux.
        const std::string edition = packer::fingerprint(packer::readFile("/proc/self/exe"));
        const size_t jobs = packer::buildPack(
            content, pack, edition,
            serverTables.empty() ? packer::serverTablesBeside(pack) : std::filesystem::path(serverTables));
        // A run that had nothing to make stays silent.
        if (jobs > 0) fmt::print("{}: {} made\n", pack, jobs);
        return 0;
    } catch (const std::exception& mistake) {
        // Mistakes in the sources arrive here as exceptions, and the exit status of 1 tells a
        // calling build to stop.
        fmt::print(stderr, "{}\n", mistake.what());
        return 1;
    }
}
