// Reads the keys of one widget in a document, and notices those that nobody asked for.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/Color.h"
#include "engine/ui/Document.h"

namespace kx::ui {

/// Values of the wrong type throw.
class WidgetFields {
public:
    /// Shares such as "50%" are measured in `parentBox`.
    WidgetFields(const Document& document, const Json::Value& widget, const Rect& parentBox)
        : document_(document), widget_(widget), parentBox_(parentBox) {}

    /// Null when the key is absent.
    const Json::Value& operator[](const char* key);
    bool has(const char* key) { return !(*this)[key].isNull(); }
    std::string text(const char* key) { return (*this)[key].asString(); }
    float number(const char* key, float fallback) { return has(key) ? (*this)[key].asFloat() : fallback; }
    bool flag(const char* key, bool fallback = false) { return has(key) ? (*this)[key].asBool() : fallback; }
    Vec2 point(const char* key);
    std::optional<Size> size(const char* key);
    std::optional<Color> color(const Json::Value& value);
    std::optional<Color> color(const char* key) { return color((*this)[key]); }

    /// The value that the key's word stands for.
    template <class Value, size_t Count>
    std::optional<Value> choice(const char* key, const std::pair<std::string_view, Value> (&words)[Count]) {
        if (!has(key)) return std::nullopt;
        for (const auto& [word, value] : words) {
            if (word == text(key)) return value;
        }
        complain(key, text(key));
        return std::nullopt;
    }

    void complainOfUnreadKeys() const;

private:
    void complain(std::string_view what, std::string_view unknown) const;

    const Document& document_;
    const Json::Value& widget_;
    Rect parentBox_;
    std::vector<std::string_view> readKeys_;
};

}  // namespace kx::ui
