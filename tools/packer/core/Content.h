// The content folder as the planners see it: its files, and the entries of its manifests.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "packer/core/Manifest.h"

namespace packer {

/// Whether a manifest line that starts with this word is something other than a picture.
bool isKindOfEntry(std::string_view word);

class Content {
public:
    explicit Content(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    /// Every file whose name ends so, sorted by path.
    std::vector<std::filesystem::path> filesEndingIn(std::string_view ending) const;
    /// Every file at or below content/FEATURE/`folder`/, sorted by path, with its path from that folder.
    std::vector<std::pair<std::filesystem::path, std::string>> filesIn(std::string_view folder) const;

    /// The entries of all manifests, in order.
    const std::vector<Entry>& entries() const { return entries_; }
    /// Those whose first word is `kind`.
    std::vector<Entry> entries(std::string_view kind) const;
    /// When the word after the entry's name is a "preset" entry's, that word gives way to the preset's options and
    /// body. The entry's own hold over them.
    Entry withPreset(Entry entry) const;

private:
    std::filesystem::path root_;
    std::vector<std::filesystem::path> files_;
    std::vector<Entry> entries_;
    std::map<std::string, Entry> presets_;
};

}  // namespace packer
