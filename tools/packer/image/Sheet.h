// Packs frames into a sheet: one image, and the property list that says where each frame lies.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "packer/core/Plan.h"
#include "packer/image/Image.h"

namespace packer {

/// How much of a picture's clear margin its frame keeps.
enum class Trim {
    None,      ///< all of it: the picture is cropped already
    Tight,     ///< none: the frame is drawn only where it shows something
    ClearRim,  ///< one clear pixel on each side, so that the frame looks the same stretched, sliced or filtered
};

struct Frame {
    Frame(std::string name, const Image& picture, Trim trim = Trim::Tight);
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
