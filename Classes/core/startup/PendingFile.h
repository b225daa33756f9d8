// A file that is written piece by piece beside its destination, and takes its place only when it is whole.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace kx {

/// Makes the folder and those above it; false when it is still not there.
bool createDirectory(const std::string& path);

class PendingFile {
public:
    /// Makes the destination's folders.
    explicit PendingFile(std::string destination);
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    /// Discards what was not committed.
    ~PendingFile();

    /// False when it could not be created, or a write has failed.
    bool isGood() const { return file_ && !std::ferror(file_); }
    bool write(std::string_view bytes);
    /// Puts it in the destination's place. False leaves the destination as it was.
    bool commit();

private:
    const std::string destination_;
    const std::string temporary_;
    std::FILE* file_ = nullptr;
};

}  // namespace kx
