// The file behind a layout, scene file or armature, with its styles, variables and repeats worked out.
#pragma once

#include <json/value.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"

namespace kx::ui {

struct Document {
    std::string path;
    /// Every widget in here has "kind", "name" and "children" spelt out; a repeated one has its "shift" from "at".
    Json::Value root;

    /// Parsed on first use and cached. Null, with a log line, when the file is absent or is no JSON object.
    static std::shared_ptr<const Document> load(const std::string& path);
    /// Drops the cached copy.
    static void forget(const std::string& path);

    /// Logs a mistake in the file.
    void complain(std::string_view mistake) const;
};

/// Reads `[x, y]`, or one number as both. Anything else throws.
inline Vec2 readPair(const Json::Value& value) {
    return value.isArray() ? Vec2{value[0].asFloat(), value[1].asFloat()} : Vec2{value.asFloat(), value.asFloat()};
}

}  // namespace kx::ui
