// One picture as a manifest describes it: [SIZE] STYLE with its arguments, and a further layer on each indented line.
#pragma once

#include "packer/art/Kit.h"
#include "packer/image/Image.h"

namespace packer {

struct Picture {
    std::string name;
    Entry layers;                  ///< The first word of each line is its size or its style.
    std::string state = "normal";  ///< Or "pressed", "disabled", "selected".
    double time = 0.5;             ///< 0 to 1, for the styles that move.

    /// Scaled down, if need be, until no side is longer than `longestSide`.
    Image render(const Kit& kit, int longestSide = std::numeric_limits<int>::max()) const;
};

/// `entry` without its first `wordCount` words and the named options: what is left describes a picture.
Entry remainderOf(Entry entry, size_t wordCount, std::initializer_list<const char*> options);

}  // namespace packer
