// The jobs that make up the pack. Planning is quick and happens on every run; a job runs only when its recipe changed.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "packer/core/Mistake.h"

namespace packer {

/// What a job made: path in the pack -> bytes.
using Outputs = std::map<std::string, std::string>;

struct Job {
    Place place;
    std::string name;               ///< Unique in the pack; by custom the path of its main file.
    std::string recipe;             ///< Any text that changes whenever the outputs would.
    std::function<Outputs()> make;  ///< Runs on any thread, after planning has ended; may throw a Mistake.
};

class Plan {
public:
    /// A second job of the same name is a mistake.
    void add(Job job);
    /// A job for one file whose bytes are already known.
    void addFile(const Place& place, const std::string& path, std::string bytes);

    const std::vector<Job>& jobs() const { return jobs_; }

private:
    std::vector<Job> jobs_;
    std::map<std::string, Place> names_;
};

}  // namespace packer
