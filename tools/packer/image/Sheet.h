// Packs frames into a sheet: one image, and the property list that says where each frame lies.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "packer/core/Plan.h"
#include "packer/image/Image.h"

namespace packer {

struct Frame {
    /// Keeps only the visible part of `picture`, unless `trim` is false.
    Frame(std::string name, const Image& picture, bool trim = true);
    Frame() = default;

    std::string name;
    Area area;  ///< Where `image` lay in the whole picture.
    Image image;
    int sourceWidth = 0;
    int sourceHeight = 0;
};

/// The files `stem`.plist and `stem`.png, or nothing when the frames do not fit into `largestSide` squared.
/// Frames with the same pixels share them.
std::optional<Outputs> tryPackSheet(const std::string& stem, std::span<const Frame> frames, int largestSide = 4096);
/// The same, but not fitting is a mistake.
Outputs packSheet(const std::string& stem, std::span<const Frame> frames, const Place& place);

/// An XML property list around the keys and values of its root dictionary.
std::string propertyList(const std::string& members);

}  // namespace packer
