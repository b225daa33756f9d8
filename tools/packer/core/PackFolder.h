// The folder that holds the pack, and its ledger of which recipe made which files.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "packer/core/Plan.h"

namespace packer {

struct PackedFile {
    std::string hash;
    size_t size = 0;
};
using PackedFiles = std::map<std::string, PackedFile>;

class PackFolder {
public:
    /// Refuses a folder that holds files but no ledger: `finish` would delete them.
    /// What a packer of another `edition` made is made again.
    PackFolder(std::filesystem::path root, std::string edition);

    /// Runs, in parallel, those of the plan's jobs whose files are missing or out of date. Returns how many ran.
    size_t build(const Plan& plan);
    /// Deletes every file that no built plan accounts for.
    void finish();

    const std::filesystem::path& root() const { return root_; }
    /// The files of the plans built so far.
    const PackedFiles& files() const { return files_; }

private:
    struct Record {
        std::string recipe;
        PackedFiles files;
    };

    bool isFresh(const Job& job) const;
    Record run(const Job& job) const;
    void saveLedger() const;

    std::filesystem::path root_;
    std::string edition_;
    std::map<std::string, Record> ledger_;
    std::map<std::string, Place> makers_;
    PackedFiles files_;
};

}  // namespace packer
