/*
 * Keeps a folder of made files in step with the plans given to it. The constructor loads the
 * ledger, `build` compares it with a plan's jobs, runs the stale ones and records what they wrote,
 * and `finish` sweeps away the rest. `files_` and `makers_` grow with each `build`, so `finish`
 * must come after the last one, or it would delete files of plans still to be built.
 */
#include "packer/core/PackFolder.h"

#include <algorithm>

#include "packer/core/Support.h"

namespace packer {
namespace fs = std::filesystem;
namespace {

/// One line a file: job, recipe, path, hash and size, with tabs between.
constexpr const char* kLedger = ".ledger";
constexpr size_t kLedgerColumns = 5;

// The normal form settles inner steps: "a/../b" differs from its normal form "b" and is refused.
// "../b" is normal already, hence the test of the first part, which needs a path that is not
// empty.
bool staysInside(const fs::path& path) {
    return path.is_relative() && path == path.lexically_normal() && !path.empty() && *path.begin() != "..";
}

}  // namespace

PackFolder::PackFolder(fs::path root, std::string edition) : root_(std::move(root)), edition_(std::move(edition)) {
    if (!fs::exists(root_ / kLedger)) {
        if (fs::exists(root_) && !fs::is_empty(root_)) {
            throw std::runtime_error(
                fmt::format("error: {} is not a pack; name a new or empty folder", root_.string()));
        }
        // Also creates the root, since `writeFile` makes missing parent folders.
        saveLedger();
    }
    for (const std::string& line : split(readFile(root_ / kLedger), '\n')) {
        const std::vector<std::string> columns = split(line, '\t');
        // The text after the last line break splits into one empty column and is skipped here.
        if (columns.size() != kLedgerColumns) continue;
        Record& record = ledger_[columns[0]];
        record.recipe = columns[1];
        record.files[columns[2]] = {columns[3], static_cast<size_t>(parseNumber(columns[4]).value_or(0))};
    }
}

bool PackFolder::isFresh(const Job& job) const {
    const auto record = ledger_.find(job.name);
    if (record == ledger_.end() || record->second.recipe != edition_ + job.recipe) return false;
    return std::ranges::all_of(record->second.files, [this](const auto& file) {
        std::error_code missing;
        // On an error `file_size` returns the largest possible value, which matches no recorded
        // size, so a missing file makes its job stale.
        return fs::file_size(root_ / file.first, missing) == file.second.size;
    });
}

PackFolder::Record PackFolder::run(const Job& job) const {
    Record record{edition_ + job.recipe};
    for (const auto& [path, bytes] : job.make()) {
        if (!staysInside(path)) throw Mistake(job.place, "{} is not a plain path inside the pack", path);
        writeFile(root_ / path, bytes);
        record.files[path] = {fingerprint(bytes), bytes.size()};
    }
    return record;
}

size_t PackFolder::build(const Plan& plan) {
    std::vector<const Job*> stale;
    for (const Job& job : plan.jobs()) {
        if (!isFresh(job)) stale.push_back(&job);
    }
    if (!stale.empty()) {
        // Forgotten first, so that an interrupted run cannot leave new bytes under an old recipe.
        for (const Job* job : stale) ledger_[job->name] = {};
        saveLedger();
        try {
            // The loop above has inserted each key, so the threads only assign to separate records
            // and never change the map's structure.
            parallelFor(stale.size(), [&](size_t i) { ledger_.at(stale[i]->name) = run(*stale[i]); });
        } catch (...) {
            // Keeps the records of jobs that did finish, so that the next run need not repeat
            // them.
            saveLedger();
            throw;
        }
        saveLedger();
    }

    // Goes over fresh jobs too, so two makers of one path are reported even when nothing ran.
    for (const Job& job : plan.jobs()) {
        for (const auto& [path, file] : ledger_.at(job.name).files) {
            const auto [earlier, isNew] = makers_.emplace(path, job.place);
            if (!isNew) throw Mistake(job.place, "{} is already made at {}", path, earlier->second.text());
            files_[path] = file;
        }
    }
    return stale.size();
}

void PackFolder::finish() {
    // Lists everything before deleting anything, so that removals cannot disturb the iterator.
    std::vector<fs::path> paths(fs::recursive_directory_iterator(root_), {});
    std::ranges::reverse(paths);  // Files before their folders.
    for (const fs::path& path : paths) {
        const std::string name = path.lexically_relative(root_).string();
        if (files_.contains(name) || name == kLedger) continue;
        if (!fs::is_directory(path) || fs::is_empty(path)) fs::remove(path);
    }
    const auto isGone = [this](const auto& file) { return !files_.contains(file.first); };
    const auto isObsolete = [&](const auto& record) { return std::ranges::any_of(record.second.files, isGone); };
    if (std::erase_if(ledger_, isObsolete) > 0) saveLedger();
}

// A record without files leaves no line, so a forgotten or failed job is unknown, and thus stale,
// on the next run.
void PackFolder::saveLedger() const {
    std::string text;
    for (const auto& [name, record] : ledger_) {
        for (const auto& [path, file] : record.files) {
            text += fmt::format("{}\t{}\t{}\t{}\t{}\n", name, record.recipe, path, file.hash, file.size);
        }
    }
    writeFile(root_ / kLedger, text);
}

}  // namespace packer
