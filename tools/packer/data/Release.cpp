/*
 * Plans the version record and the archive from the files the pack has gathered so far, so the
 * plans they describe must have been built first. The version record is made at once, during
 * planning. The archive's job reads its files from the pack folder when it runs, and is stale when
 * their paths or hashes change.
 */
#include "packer/data/Release.h"

#include <minizip/zip.h>

#include "packer/core/Json.h"
#include "packer/core/Support.h"

namespace packer {
namespace {

constexpr const char* kArchive = "Resources.zip";

std::string versionRecord(const PackedFiles& files) {
    Json::Value record;
    for (const auto& [path, file] : files) {
        record["data"][path] = file.hash;
        record["size"][path] = Json::UInt64{file.size};
    }
    // The right side is evaluated first, so the fingerprint covers "data" and "size" but not
    // itself. The same files therefore give the same version.
    record["version"] = fingerprint(writeJson(record));
    return writeJson(record);
}

/// Stored, not deflated: pictures and sounds are compressed already.
std::string zipOf(const std::filesystem::path& root, const std::vector<std::string>& paths) {
    constexpr int kStored = 0;
    const std::filesystem::path scratch = root / "archive.scratch";
    zipFile zip = zipOpen(scratch.c_str(), APPEND_STATUS_CREATE);
    // After the first failure the chain below skips further zip calls, but `zipClose` still runs.
    bool good = zip != nullptr;
    for (const std::string& path : paths) {
        const std::string bytes = readFile(root / path);
        // A fixed date, so that the same files give the same archive bytes and hash whenever they
        // are packed.
        const zip_fileinfo info{.tmz_date = {.tm_mday = 1, .tm_year = 1980}};
        good = good &&
               zipOpenNewFileInZip(zip, path.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, kStored, 0) == ZIP_OK &&
               zipWriteInFileInZip(zip, bytes.data(), bytes.size()) == ZIP_OK && zipCloseFileInZip(zip) == ZIP_OK;
    }
    if (zipClose(zip, nullptr) != ZIP_OK || !good) throw std::runtime_error("error: cannot write " + scratch.string());
    std::string archive = readFile(scratch);
    std::filesystem::remove(scratch);
    return archive;
}

}  // namespace

void planRelease(const Content& content, const PackFolder& pack, Plan& plan) {
    plan.addFile({content.root()}, "version", versionRecord(pack.files()));

    std::vector<std::string> paths;
    std::string recipe;
    for (const Entry& entry : content.entries("archive")) {
        const std::string& prefix = entry.word(1, "archive PREFIX");
        const size_t before = paths.size();
        for (const auto& [path, file] : pack.files()) {
            if (!path.starts_with(prefix)) continue;
            paths.push_back(path);
            recipe += path + file.hash;
        }
        // This entry added nothing, so its prefix matches no file built so far.
        if (paths.size() == before) throw Mistake(entry.place, "no file of the pack starts with {}", prefix);
    }
    // Reached only without "archive" entries, as an entry that matches nothing has thrown above.
    if (paths.empty()) return;
    plan.add({{content.root()}, kArchive, recipe, [root = pack.root(), paths] {
                  return Outputs{{kArchive, zipOf(root, paths)}};
              }});
}

}  // namespace packer
