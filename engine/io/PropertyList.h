// XML property lists, read as JSON values.
#pragma once

#include <json/value.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kx::PropertyList {

/// The root dictionary; nothing for a missing or corrupt file.
std::optional<Json::Value> load(std::string_view file);

/// Fills `numbers` from a number, or from a text of numbers with spaces between; returns how many there were.
size_t readNumbers(const Json::Value& value, std::span<float> numbers);

/// The path of a file that a list names under "image": it lies beside the list.
std::string imagePath(std::string_view file, const Json::Value& root);

}  // namespace kx::PropertyList
