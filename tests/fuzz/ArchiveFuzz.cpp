// The archive of resources, unpacked on the first start: the ZIP directory, entry names, compressed data.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

#include <minizip/unzip.h>

#include "core/startup/ResourceArchive.h"
#include "engine/io/Files.h"
#include "tests/fuzz/Fuzzing.h"
#include "tests/support/TemporaryFolder.h"

using namespace kx;

namespace {

/// The archive lies beside the folder that it is unpacked into; nothing else may appear there.
std::optional<support::TemporaryFolder> around;
std::string archive;
std::string unpacked;
std::string folder;

void need(bool condition, const char* what, const std::filesystem::path& path = {}) {
    if (condition) return;
    std::fprintf(stderr, "%s %s\n", what, path.c_str());
    std::abort();
}

void checkNothingAstray() {
    for (const auto& entry : std::filesystem::directory_iterator(around->path())) {
        need(entry.path() == archive || entry.path() == unpacked, "Written outside the folder:", entry.path());
    }
    // An entry may itself be called so; the archive has nothing else of that name.
    const std::unique_ptr<void, decltype(&unzClose)> entries(unzOpen(archive.c_str()), &unzClose);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".partial") continue;
        const std::string name = entry.path().lexically_relative(folder).string();
        need(entries && unzLocateFile(entries.get(), name.c_str(), 1) == UNZ_OK, "Left half written:", entry.path());
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLog();
    around.emplace();
    archive = around->path() + "/Resources.zip";
    unpacked = around->path() + "/unpacked";
    folder = unpacked + '/';
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    need(Files::writeAtomically(archive, fuzz::textOf(data, size)), "Cannot write", archive);
    std::filesystem::create_directory(folder);
    unpackArchive(archive, folder);
    checkNothingAstray();
    std::filesystem::remove_all(folder);
    return 0;
}
