/*
 * Reads one widget's JSON fields and turns lengths and colours into values relative to the
 * parent's box. Lookups through operator[] are remembered, so that complainOfUnreadKeys can
 * afterwards log the keys that nobody asked for.
 */
#include "engine/ui/WidgetFields.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/scene/Director.h"
#include "engine/ui/Theme.h"

namespace kx::ui {
namespace {

/// A number as it is, or a share of the extent such as "50%" or "100%-20", counted from `start`.
float measure(const Json::Value& value, float start, float extent) {
    // Plain numbers ignore start, and null, as for a missing coordinate, reads as 0.
    if (!value.isString()) return value.asFloat();
    char* rest = nullptr;
    const float share = std::strtof(value.asCString(), &rest) / 100;
    const bool isShare = *rest == '%';
    const float extra = isShare ? std::strtof(rest + 1, &rest) : 0;
    if (!isShare || *rest != '\0') Json::throwRuntimeError(fmt::format("'{}' is no length", value.asCString()));
    // With a start of -100 and an extent of 200, "100%-20" gives -100 + 200 - 20 = 80.
    return start + extent * share + extra;
}

}  // namespace

const Json::Value& WidgetFields::operator[](const char* key) {
    const Json::Value& value = widget_[key];
    if (!value.isNull()) readKeys_.emplace_back(key);
    return value;
}

Vec2 WidgetFields::point(const char* key) {
    const Json::Value& value = (*this)[key];
    // A missing key yields (0, 0), the origin of the parent's space and not the corner of its box.
    return {measure(value[0], parentBox_.x, parentBox_.width), measure(value[1], parentBox_.y, parentBox_.height)};
}

std::optional<Size> WidgetFields::size(const char* key) {
    const Json::Value& value = (*this)[key];
    if (value.isNull()) return std::nullopt;
    if (value == "screen") return visibleSize();
    // A size has no origin, so its shares count from 0: "50%" of a width of 200 is 100.
    return Size{measure(value[0], 0, parentBox_.width), measure(value[1], 0, parentBox_.height)};
}

std::optional<Color> WidgetFields::color(const Json::Value& value) {
    if (value.isNull()) return std::nullopt;
    const std::optional<Color> parsed = parseColor(value.asString());
    // An unknown colour is logged and then counts as not given, so the caller's default applies.
    if (!parsed) complain("colour", value.asString());
    return parsed;
}

void WidgetFields::complainOfUnreadKeys() const {
    for (auto entry = widget_.begin(); entry != widget_.end(); ++entry) {
        const std::string key = entry.name();
        // Null entries are not reported, which fits operator[], where a null value is not recorded
        // as read.
        if (!entry->isNull() && std::ranges::find(readKeys_, key) == readKeys_.end()) complain("key", key);
    }
}

void WidgetFields::complain(std::string_view what, std::string_view unknown) const {
    document_.complain(fmt::format("unknown {} '{}' in {} '{}'", what, unknown, widget_["kind"].asString(),
                                   widget_["name"].asString()));
}

}  // namespace kx::ui
