// The version file that the update server hands out, and the queue of downloads and deletions made from it.
#include <cstdio>
#include <cstdlib>

#include "core/startup/UpdateOffer.h"
#include "core/startup/VersionRecord.h"
#include "tests/fuzz/Fuzzing.h"

using namespace kx;

namespace {

/// The version of the files that this device holds; small, so that the queue of an input is quick to make.
constexpr std::string_view kLocalVersion =
    R"({"version": "1", "data": {"desc/shop.json": "a1", "pics/UI/a.png": "b2", "fonts/text.ttf": "c3"}})";

VersionRecord localVersion;

void need(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

/// What `UpgradeManager` does with a queue: sums the bytes to offer, then touches each path below its folder.
void checkQueue(const std::vector<FileOper>& queue) {
    int64_t bytes = 0;
    for (const FileOper& operation : queue) {
        need(isResourcePath(operation.path), "A queued path leaves its folder or names one of the game's own files.");
        need(operation.size >= 0, "A queued size is negative.");
        bytes += operation.size;
    }
    (void)describeDownloadSize(bytes);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLog();
    std::string mistake;
    localVersion = VersionRecord::parse(kLocalVersion, mistake).value();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string mistake;
    const std::optional<VersionRecord> remote = VersionRecord::parse(fuzz::textOf(data, size), mistake);
    if (!remote) {
        need(!mistake.empty(), "A version file is refused without a reason.");
        return 0;
    }
    // The update stores the file as it came, and reads it back at the next start.
    const std::optional<VersionRecord> stored = VersionRecord::parse(remote->toText(), mistake);
    need(stored && stored->toText() == remote->toText(), "The stored version file reads back otherwise.");
    checkQueue(createQueue(localVersion, *remote));
    checkQueue(createQueue(*remote, localVersion));
    return 0;
}
