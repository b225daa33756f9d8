// An update lands whole: its files wait in a folder of their own, and a record of where they go is written before the
// first of them takes its place, so that the next start finishes a move that was cut off, or throws away what waited.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kx {

class UpdateCommit {
public:
    /// The storage folder ends in a slash; the version record and the commit record are files of the writable folder.
    UpdateCommit(std::string storagePath, std::string versionPath, std::string recordPath);

    /// Where the download of a resource path waits for the commit.
    std::string stagedPath(const std::string& path) const;
    /// Throws away whatever waits.
    void discard() const;
    /// False, logged, when something stands where the update must write and is not the update's to remove: a folder
    /// in a file's place that holds files the update does not delete, or a folder where the version record goes.
    bool isClear(const std::vector<std::string>& files, const std::vector<std::string>& deletions) const;
    /// Records the commit, then deletes, moves each waiting file into place and writes the version record. False when
    /// a step fails: the record stays, and the next start takes the steps again.
    bool commit(const std::vector<std::string>& files, const std::vector<std::string>& deletions,
                const std::string& versionText) const;
    /// For the start, before anything reads a resource: the text of the version record that a cut-off commit has now
    /// put in place. Nothing when there was none, or it cannot be finished yet; what waited is thrown away either way
    /// unless it is still needed.
    std::optional<std::string> finishOrDiscard() const;

private:
    bool apply(const std::string& recordText) const;

    const std::string storagePath_;
    const std::string stagingPath_;
    const std::string versionPath_;
    const std::string recordPath_;
};

}  // namespace kx
