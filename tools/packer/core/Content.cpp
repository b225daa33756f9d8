/*
 * Reads the content folder once, in the constructor, and answers later questions from memory. The
 * files are listed and sorted, the manifests among them parsed into entries, and the presets
 * indexed from those, each step needing the one before. Presets are indexed across all manifests,
 * so an entry may use one that stands further down or in another file.
 */
#include "packer/core/Content.h"

#include <algorithm>

#include "packer/core/Support.h"

namespace packer {
namespace fs = std::filesystem;

// listPictures takes an entry for a picture when its first word is not in this list, so a new kind
// of entry must be added here too.
bool isKindOfEntry(std::string_view word) {
    constexpr std::string_view kKinds[] = {"archive",  "copy",   "effect", "figure", "folder", "music",
                                           "particle", "preset", "sheet",  "sound",  "voice"};
    return std::ranges::find(kKinds, word) != std::end(kKinds);
}

Content::Content(fs::path root) : root_(std::move(root)) {
    if (!fs::is_directory(root_)) throw std::runtime_error("error: no content folder at " + root_.string());
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(root_)) {
        if (file.is_regular_file() && !file.path().filename().string().starts_with('.')) files_.push_back(file);
    }
    // The directory iterator promises no order. Sorting makes the order of files, and with it that
    // of the entries, the same on every run.
    std::ranges::sort(files_);
    for (const fs::path& file : filesEndingIn(".manifest")) {
        std::ranges::move(parseManifest(readFile(file), file), std::back_inserter(entries_));
    }
    // A line of nothing but captions or options has no words. It is refused before entries(kind)
    // and the planners read words[0] unchecked.
    for (const Entry& entry : entries_) entry.word(0, "a name or a kind of entry");
    for (const Entry& preset : entries("preset")) {
        const auto [earlier, isNew] = presets_.emplace(preset.word(1, "a name"), preset);
        if (!isNew)
            throw Mistake(preset.place, "{} is already a preset at {}", earlier->first, earlier->second.place.text());
    }
}

std::vector<fs::path> Content::filesEndingIn(std::string_view ending) const {
    std::vector<fs::path> found;
    std::ranges::copy_if(files_, std::back_inserter(found),
                         [&](const fs::path& file) { return file.native().ends_with(ending); });
    return found;
}

std::vector<std::pair<fs::path, std::string>> Content::filesIn(std::string_view folder) const {
    std::vector<std::pair<fs::path, std::string>> found;
    for (const fs::path& file : files_) {
        const std::vector<std::string> steps = split(file.lexically_relative(root_).string(), '/');
        // For the folder "sounds", FEATURE/sounds/a/b.ogg splits into four steps and yields
        // "a/b.ogg". A file directly in FEATURE has two steps and is passed over.
        if (steps.size() > 2 && steps[1] == folder) {
            found.emplace_back(file, fmt::format("{}", fmt::join(steps.begin() + 2, steps.end(), "/")));
        }
    }
    return found;
}

std::vector<Entry> Content::entries(std::string_view kind) const {
    std::vector<Entry> found;
    std::ranges::copy_if(entries_, std::back_inserter(found), [&](const Entry& e) { return e.words[0] == kind; });
    return found;
}

Entry Content::withPreset(Entry entry) const {
    entry.word(1, "a name");
    const auto found = entry.words.size() > 2 ? presets_.find(entry.words[2]) : presets_.end();
    if (found == presets_.end()) return entry;
    const Entry& preset = found->second;
    // With the preset "glow", the words "particle spark glow gold" become "particle spark gold".
    // The insert below skips names the entry already has, and the bodies are not merged: the
    // preset's serves when the entry has none.
    entry.words.erase(entry.words.begin() + 2);
    entry.options.insert(preset.options.begin(), preset.options.end());
    if (entry.body.empty()) entry.body = preset.body;
    return entry;
}

}  // namespace packer
