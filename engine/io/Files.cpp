/*
 * Turns resource names into paths by trying the search folders in order, and reads or replaces
 * whole files. The folder settings are shared by all threads and are copied in and out under one
 * mutex, which is not held during disk access.
 */
#include "engine/io/Files.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>

#include "engine/base/Singleton.h"

namespace kx::Files {
namespace {

struct Folders {
    std::mutex mutex;
    std::string writable;
    std::vector<std::string> searched;
};

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

std::string withSlash(std::string folder) {
    // An empty folder stays empty: a slash alone would turn it into the root of the file system.
    if (!folder.empty() && !folder.ends_with('/')) folder += '/';
    return folder;
}

bool isFile(const std::string& path) {
    std::error_code error;
    // With an error code the query does not throw; a missing or unreachable path simply counts as
    // no file.
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::string writablePath() {
    auto& folders = singleton<Folders>();
    const std::scoped_lock lock(folders.mutex);
    return folders.writable;
}

void setWritablePath(std::string folder) {
    auto& folders = singleton<Folders>();
    const std::scoped_lock lock(folders.mutex);
    folders.writable = withSlash(std::move(folder));
}

std::vector<std::string> searchPaths() {
    auto& folders = singleton<Folders>();
    const std::scoped_lock lock(folders.mutex);
    return folders.searched;
}

void setSearchPaths(std::vector<std::string> paths) {
    for (auto& path : paths) path = withSlash(std::move(path));
    auto& folders = singleton<Folders>();
    const std::scoped_lock lock(folders.mutex);
    folders.searched = std::move(paths);
}

void addSearchPathInFront(std::string folder) {
    folder = withSlash(std::move(folder));
    auto& folders = singleton<Folders>();
    const std::scoped_lock lock(folders.mutex);
    // A folder listed twice would be searched twice. The comparison works because each listed
    // folder has already been given its slash.
    std::erase(folders.searched, folder);
    folders.searched.insert(folders.searched.begin(), std::move(folder));
}

std::string locate(std::string_view name) {
    if (name.starts_with('/')) return isFile(std::string(name)) ? std::string(name) : std::string();
    for (std::string& path : searchPaths()) {
        // The loop owns its copy of the list, so the name can be appended in place: "art/" and
        // "a.png" give "art/a.png".
        if (isFile(path.append(name))) return path;
    }
    return {};
}

bool exists(std::string_view name) {
    return !locate(name).empty();
}

std::optional<std::string> read(std::string_view name) {
    const std::string path = locate(name);
    std::error_code error;
    // For a file that was not found the path is empty; the size query then fails and nothing is
    // opened.
    const auto size = std::filesystem::file_size(path, error);
    const File file(error ? nullptr : std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;
    std::string bytes(size, '\0');
    if (std::fread(bytes.data(), 1, size, file.get()) != size) return std::nullopt;
    return bytes;
}

bool writeAtomically(const std::string& path, std::string_view bytes) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    // Beside the target, hence on the same file system, which a rename cannot leave.
    const std::string temporary = path + ".tmp";
    const File file(std::fopen(temporary.c_str(), "wb"));
    if (!file) return false;
    // Writing an empty block reports 0 items, so empty content skips the write. The sync comes
    // before the rename; otherwise a power cut could leave the new name on bytes that never
    // reached the disk.
    const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    if (written && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    std::remove(temporary.c_str());
    return false;
}

}  // namespace kx::Files
