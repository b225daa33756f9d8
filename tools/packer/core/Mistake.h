// A mistake in the content, and the place where its author will find it.
#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace packer {

struct Place {
    std::filesystem::path file;
    int line = 1;

    std::string text() const { return fmt::format("{}:{}", file.string(), line); }
};

/// Stops the packer. Reads "FILE:LINE: error: ...", which editors can jump to.
class Mistake : public std::runtime_error {
public:
    template <class... Args>
    Mistake(const Place& place, fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(place.text() + ": error: " + fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace packer
