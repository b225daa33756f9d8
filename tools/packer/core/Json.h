// Reads hand-written JSON, with comments, and writes it compactly.
#pragma once

#include <json/json.h>

#include <filesystem>
#include <string>

#include "packer/core/Mistake.h"

namespace packer {

class JsonFile {
public:
    /// Bad syntax and a key given twice are mistakes.
    explicit JsonFile(const std::filesystem::path& file);

    const Json::Value& root() const { return root_; }
    const std::string& text() const { return text_; }
    /// Where a value of this file stands.
    Place placeOf(const Json::Value& value) const;

private:
    std::filesystem::path file_;
    std::string text_;
    Json::Value root_;
};

std::string writeJson(const Json::Value& value);

}  // namespace packer
