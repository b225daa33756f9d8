// Captions as outlines, so that they can be measured, fitted and stroked like any other shape.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "packer/core/Mistake.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace packer {

/// A bold cut of one font. Safe on any thread.
class Lettering {
public:
    Lettering(const std::filesystem::path& font, const Place& place);

    /// The width of the longest line at font size 1.
    double width(std::string_view text) const;
    /// SVG path data at the given font size, each line centred, and the capitals centred on the origin.
    std::string path(std::string_view text, double size) const;

private:
    /// One command of a path, with its coordinates at font size 1.
    struct Stroke {
        char command;
        std::vector<std::pair<double, double>> points;
    };
    struct Letter {
        std::vector<Stroke> outline;
        double advance = 0;
    };

    const Letter& letter(char32_t code) const;

    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> library_;
    FT_FaceRec_* face_ = nullptr;  ///< Owned by the library.
    mutable std::mutex mutex_;
    mutable std::map<char32_t, Letter> letters_;
};

}  // namespace packer
