// kelvoraxe-pack: builds the sample pack from content/.
#include <CLI/CLI.hpp>

#include "packer/Packer.h"
#include "packer/core/Support.h"

int main(int argc, char** argv) {
    CLI::App app("Builds the sample pack from its sources; see docs/content.md.");
    std::string content = "content";
    std::string pack = "build/pack";
    app.add_option("--content", content, "The folder of sources")->capture_default_str();
    app.add_option("--pack", pack, "The folder to bring up to date")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    try {
        const std::string edition = packer::fingerprint(packer::readFile("/proc/self/exe"));
        const size_t jobs = packer::buildPack(content, pack, edition);
        if (jobs > 0) fmt::print("{}: {} made\n", pack, jobs);
        return 0;
    } catch (const std::exception& mistake) {
        fmt::print(stderr, "{}\n", mistake.what());
        return 1;
    }
}
