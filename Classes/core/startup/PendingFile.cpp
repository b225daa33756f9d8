#include "core/startup/PendingFile.h"

#include <unistd.h>

#include <utility>

namespace kx {

bool createDirectory(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return !error;
}

// The name is always the same, so what a killed run leaves behind is overwritten by the next.
PendingFile::PendingFile(std::string destination)
    : destination_(std::move(destination)), temporary_(destination_ + ".partial") {
    if (createDirectory(std::filesystem::path(destination_).parent_path())) {
        file_ = std::fopen(temporary_.c_str(), "wb");
    }
}

PendingFile::~PendingFile() {
    if (file_) std::fclose(file_);
    std::remove(temporary_.c_str());
}

bool PendingFile::write(std::string_view bytes) {
    return isGood() && std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size();
}

bool PendingFile::commit() {
    // Without the sync a loss of power could keep the new name and lose the bytes.
    if (!isGood() || std::fflush(file_) != 0 || fsync(fileno(file_)) != 0) return false;
    return std::fclose(std::exchange(file_, nullptr)) == 0 &&
           std::rename(temporary_.c_str(), destination_.c_str()) == 0;
}

}  // namespace kx
