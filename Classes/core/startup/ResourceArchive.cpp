/*
 * Walks a ZIP archive with minizip's cursor, either writing its entries below a folder or listing
 * what its directory records. Unpacking takes one entry at a time: the name is read and held to
 * the resource path rule, then the entry becomes a folder or is streamed in chunks through a
 * PendingFile, which takes the destination's place only on commit. The first failure ends the run,
 * and files committed before it stay. Listing opens no entry, so no data is inflated for it.
 */
#include "core/startup/ResourceArchive.h"

#include <minizip/unzip.h>

#include "core/startup/PendingFile.h"
#include "core/startup/VersionRecord.h"
#include "engine/base/Log.h"

namespace kx {
namespace {

constexpr size_t kLongestName = 512;
constexpr size_t kChunkBytes = 8192;

bool fail(const char* what, const std::string& subject = {}) {
    logLine("can not %s%s%s", what, subject.empty() ? "" : " ", subject.c_str());
    return false;
}

// Works on the entry at which the cursor stands. Each early return after the PendingFile is made
// leaves it uncommitted, so its destructor discards the part already written.
bool extractFile(unzFile archive, const std::string& name, const std::string& target) {
    if (unzOpenCurrentFile(archive) != UNZ_OK) return fail("open file", name);
    PendingFile file(target);
    if (!file.isGood()) return fail("open destination file", target);

    std::array<char, kChunkBytes> chunk;
    int result = 0;
    while ((result = unzReadCurrentFile(archive, chunk.data(), chunk.size())) > 0) {
        if (!file.write({chunk.data(), static_cast<size_t>(result)})) return fail("write file", target);
    }
    // Closing is what checks the entry's checksum.
    if (result == UNZ_OK) result = unzCloseCurrentFile(archive);
    // A negative read result skips the close above and arrives here as the error, as does a
    // checksum mismatch that the close reports.
    if (result != UNZ_OK) return fail("read zip file", fmt::format("{}, error code is {}", name, result));
    return file.commit() || fail("write file", target);
}

/// The current entry's name, and its information in `info`.
std::optional<std::string> readEntryInfo(unzFile archive, unz_file_info& info) {
    std::string name(kLongestName, '\0');
    // minizip fills no more than the buffer but reports the full length, so a 600-byte name would
    // come back cut to 512 and is refused. One of exactly 512 fits, as the string needs no
    // terminator from minizip.
    if (unzGetCurrentFileInfo(archive, &info, name.data(), name.size(), nullptr, 0, nullptr, 0) != UNZ_OK ||
        info.size_filename > kLongestName) {
        return std::nullopt;
    }
    name.resize(info.size_filename);
    return name;
}

bool extractEntry(unzFile archive, const std::string& folder) {
    unz_file_info info;
    const std::optional<std::string> read = readEntryInfo(archive, info);
    if (!read) return fail("read file info");
    const std::string& name = *read;
    // The package's archive is no more trusted with the game's own files than an update: "settings.json",
    // "a//b" and "./b" are passed over as a version file's would be.
    const bool isFolder = name.ends_with('/');
    // The slash that marks a folder is dropped for the check: "a/b/" is tested as "a/b".
    if (!isResourcePath(isFolder ? std::string_view(name).substr(0, name.size() - 1) : name)) {
        logLine("refuse entry %s", printablePath(name).c_str());
        // True, so that the caller goes on with the next entry.
        return true;
    }

    const std::string target = folder + name;
    if (isFolder) return createDirectory(target) || fail("create directory", target);
    return extractFile(archive, name, target);
}

}  // namespace

bool unpackArchive(const std::string& archivePath, const std::string& folder) {
    const std::unique_ptr<void, decltype(&unzClose)> archive(unzOpen(archivePath.c_str()), &unzClose);
    if (!archive) return fail("open downloaded zip file", archivePath);
    unz_global_info contents;
    if (unzGetGlobalInfo(archive.get(), &contents) != UNZ_OK) return fail("read file global info of", archivePath);

    logLine("start uncompressing");
    for (uLong entry = 0; entry < contents.number_entry; ++entry) {
        // Opening leaves the cursor on the first entry, so three entries need two advances.
        if (entry > 0 && unzGoToNextFile(archive.get()) != UNZ_OK) return fail("read next file");
        if (!extractEntry(archive.get(), folder)) return false;
    }
    logLine("end uncompressing");
    return true;
}

std::optional<std::vector<ArchiveEntry>> listArchive(const std::string& archivePath) {
    const std::unique_ptr<void, decltype(&unzClose)> archive(unzOpen(archivePath.c_str()), &unzClose);
    if (!archive) return std::nullopt;
    std::vector<ArchiveEntry> entries;
    int found = unzGoToFirstFile(archive.get());
    for (; found == UNZ_OK; found = unzGoToNextFile(archive.get())) {
        unz_file_info info;
        std::optional<std::string> name = readEntryInfo(archive.get(), info);
        if (!name) return std::nullopt;
        entries.push_back({std::move(*name), static_cast<uint32_t>(info.crc), info.uncompressed_size});
    }
    // Another code means the walk broke off early, and a shortened list must not pass for a
    // complete one.
    if (found != UNZ_END_OF_LIST_OF_FILE) return std::nullopt;
    return entries;
}

}  // namespace kx
