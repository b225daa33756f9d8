// Reads a manifest into entries: a line of words and options, with the indented lines below it.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "packer/core/Mistake.h"

namespace packer {

struct Line {
    Place place;
    std::vector<std::string> words;              ///< The bare words, in order.
    std::vector<std::string> captions;           ///< What stood in quotes, in order.
    std::map<std::string, std::string> options;  ///< name=value

    /// The word at `index`; its absence is a mistake that says `what` was expected.
    const std::string& word(size_t index, std::string_view what) const;
    std::string option(const std::string& name, std::string_view fallback = {}) const;
    double number(const std::string& name, double fallback) const;
    /// An option written "X,Y"; a lone number leaves Y at 0.
    std::array<double, 2> pair(const std::string& name, std::array<double, 2> fallback) const;
    /// Any other option is a mistake.
    void allowOptions(const std::vector<std::string_view>& names) const;
    /// Everything the line says, without its place: fit for a job's recipe.
    std::string recipe() const;
};

struct Entry : Line {
    std::vector<Line> body;

    /// The line and its body.
    std::string recipe() const;
};

/// The entries of a manifest's text, with families written out.
std::vector<Entry> parseManifest(std::string_view text, const std::filesystem::path& file);

/// Writes out the families in `text`. All {a,b} and {1..3} groups step together, and so do all [a,b] groups; there is
/// one result for each pair of steps. An empty group repeats the first of its kind.
std::vector<std::string> expandFamilies(const std::string& text, const Place& place);

}  // namespace packer
