/*
 * Parses an XML property list into a JSON value by descending from the first dictionary under the
 * root element. A missing file, an XML error and a list without a dictionary all end in the same
 * empty result.
 */
#include "engine/io/PropertyList.h"

#include <tinyxml2.h>

#include <cmath>

#include "engine/base/Decimal.h"
#include "engine/io/Files.h"

namespace kx::PropertyList {
namespace {

using tinyxml2::XMLElement;

const char* textOf(const XMLElement& element) {
    // tinyxml2 gives null for an element without text, from which no string may be built.
    return element.GetText() ? element.GetText() : "";
}

Json::Value valueOf(const XMLElement& element) {
    const std::string_view kind = element.Name();
    if (kind == "true" || kind == "false") return kind == "true";
    // Integers become doubles too; text that is no number gives 0.
    if (kind == "integer" || kind == "real") return element.DoubleText();
    // Any other kind, an array included, is reduced to its text.
    if (kind != "dict") return textOf(element);

    Json::Value members(Json::objectValue);
    for (auto* key = element.FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
        // The element after a key is its value. A last key without one is skipped, and a repeated
        // key keeps the later value.
        if (const XMLElement* value = key->NextSiblingElement()) members[textOf(*key)] = valueOf(*value);
    }
    return members;
}

}  // namespace

std::optional<Json::Value> load(std::string_view file) {
    const auto bytes = Files::read(file);
    tinyxml2::XMLDocument document;
    if (!bytes || document.Parse(bytes->data(), bytes->size()) != tinyxml2::XML_SUCCESS) return std::nullopt;
    const XMLElement* root = document.RootElement() ? document.RootElement()->FirstChildElement("dict") : nullptr;
    if (!root) return std::nullopt;
    return valueOf(*root);
}

size_t readNumbers(const Json::Value& value, std::span<float> numbers) {
    // A single number takes the way through text as well, so one parser serves both forms.
    const std::string text = value.isString() || value.isDouble() ? value.asString() : std::string();
    const char* const end = text.data() + text.size();
    size_t count = 0;
    for (const char* next = text.data(); count < numbers.size(); ++count) {
        while (next != end && *next == ' ') ++next;
        float number = 0;
        const auto parsed = decimalFromChars(next, end, number);
        // The first thing that is no finite number ends the reading: "3 4.5 x" fills two places
        // and leaves the others untouched.
        if (parsed.ec != std::errc{} || !std::isfinite(number)) break;
        numbers[count] = number;
        next = parsed.ptr;
    }
    return count;
}

std::string imagePath(std::string_view file, const Json::Value& root) {
    // Without a slash, npos + 1 wraps to 0 and the folder is empty; "ui/a.plist" gives "ui/".
    const std::string folder(file.substr(0, file.rfind('/') + 1));
    return folder + (root["image"].isString() ? root["image"].asString() : std::string());
}

}  // namespace kx::PropertyList
