/*
 * Collects jobs in the order they are added and refuses a name that is already taken.
 */
#include "packer/core/Plan.h"

#include "packer/core/Support.h"

namespace packer {

void Plan::add(Job job) {
    const auto [earlier, isNew] = names_.emplace(job.name, job.place);
    if (!isNew) throw Mistake(job.place, "{} is already made at {}", job.name, earlier->second.text());
    // Hexadecimal digits hold no tab or line break that could split a ledger line.
    job.recipe = fingerprint(job.recipe);
    jobs_.push_back(std::move(job));
}

void Plan::addFile(const Place& place, const std::string& path, std::string bytes) {
    add({place, path, bytes, [path, bytes] { return Outputs{{path, bytes}}; }});
}

}  // namespace packer
