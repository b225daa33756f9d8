/*
 * Builds a folder that can stand in for the pack, differing in one file of its zip archive and in
 * the version file that describes it. The archive is read whole into memory, the changed file
 * takes the place of the entry with its name, and the list is written out as a new archive. The
 * hash and size in the version file come from the same string that was zipped, so the two agree.
 * The other entries are links into the pack, which must stay in place as long as the package is
 * used.
 */
#include "tests/driver/stage/Package.h"

#include <minizip/unzip.h>
#include <minizip/zip.h>

#include "core/startup/ContentHash.h"
#include "engine/io/Files.h"
#include "tests/driver/script/Words.h"

namespace drive {
namespace {

namespace fs = std::filesystem;

constexpr const char* kArchive = "Resources.zip";
constexpr const char* kVersion = "version";

/// Every entry of the archive with its bytes, in the archive's order.
std::vector<std::pair<std::string, std::string>> readArchive(const fs::path& archive) {
    // The deleter closes the archive on each way out, the throws below included; it is not called
    // for a null handle.
    const std::unique_ptr<void, decltype(&unzClose)> zip(unzOpen(archive.c_str()), &unzClose);
    if (!zip) throw Fatal("cannot open " + archive.string());
    std::vector<std::pair<std::string, std::string>> entries;
    for (int found = unzGoToFirstFile(zip.get()); found == UNZ_OK; found = unzGoToNextFile(zip.get())) {
        std::array<char, 512> name{};
        unz_file_info info;
        // One byte less than the array is offered, so a name that fills the space still ends in a
        // zero.
        unzGetCurrentFileInfo(zip.get(), &info, name.data(), name.size() - 1, nullptr, 0, nullptr, 0);
        std::string bytes(info.uncompressed_size, '\0');
        // A count other than the size in the entry's header is a failure, and closing after a full
        // read also reports a wrong checksum.
        if (unzOpenCurrentFile(zip.get()) != UNZ_OK ||
            unzReadCurrentFile(zip.get(), bytes.data(), static_cast<unsigned>(bytes.size())) !=
                static_cast<int>(bytes.size()) ||
            unzCloseCurrentFile(zip.get()) != UNZ_OK) {
            throw Fatal(fmt::format("cannot read {} of {}", name.data(), archive.string()));
        }
        entries.emplace_back(name.data(), std::move(bytes));
    }
    return entries;
}

void writeArchive(const fs::path& archive, const std::vector<std::pair<std::string, std::string>>& entries) {
    zipFile zip = zipOpen(archive.c_str(), APPEND_STATUS_CREATE);
    if (!zip) throw Fatal("cannot write " + archive.string());
    for (const auto& [name, bytes] : entries) {
        zipOpenNewFileInZip(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                            Z_DEFAULT_COMPRESSION);
        zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size()));
        zipCloseFileInZip(zip);
    }
    // The archive's directory is written only here; without it the entries could not be found.
    if (zipClose(zip, nullptr) != ZIP_OK) throw Fatal("cannot write " + archive.string());
}

}  // namespace

void makeUpgradedPackage(const fs::path& pack, const fs::path& folder, const std::string& file,
                         const std::string& oldText, const std::string& newText, const std::string& version) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    // The rest of the package is the pack's own, so it is linked, not copied.
    for (const auto& entry : fs::directory_iterator(pack)) {
        const std::string name = entry.path().filename().string();
        // The target is made absolute because a relative link is resolved from the folder that
        // holds the link.
        if (name != kArchive && name != kVersion) fs::create_symlink(fs::absolute(entry.path()), folder / name);
    }

    // A file that cannot be read becomes empty text, so a non-empty `oldText` is not found in it.
    std::string bytes = kx::Files::read((pack / file).string()).value_or("");
    const size_t place = bytes.find(oldText);
    if (place == std::string::npos) throw Fatal("the pack's file has no such text");
    bytes.replace(place, oldText.size(), newText);

    auto entries = readArchive(pack / kArchive);
    // Zip allows two entries of one name, so the old one goes before the new one is added at the
    // end.
    std::erase_if(entries, [&](const auto& entry) { return entry.first == file; });
    entries.emplace_back(file, bytes);
    writeArchive(folder / kArchive, entries);

    Json::Value record = parseJson(kx::Files::read((pack / kVersion).string()).value_or("")).value();
    record["version"] = version;
    record["data"][file] = kx::ContentHash::of(bytes);
    record["size"][file] = static_cast<Json::UInt64>(bytes.size());
    kx::Files::writeAtomically((folder / kVersion).string(), toLine(record));
}

}  // namespace drive
