/*
 * Wraps JsonCpp for reading, writing, building and comparing values, and checks text for valid
 * UTF-8. The comparison treats numbers by value whatever type they are stored as, and indexOf
 * searches with that same rule. The functions share no state.
 */
#include "server/Json.h"

#include <json/reader.h>
#include <json/writer.h>

#include <algorithm>
#include <memory>

namespace server {

std::optional<Json::Value> parseJson(std::string_view text) {
    Json::CharReaderBuilder builder;
    // Text after the value makes the parse fail instead of being ignored.
    builder["failIfExtra"] = true;
    builder["collectComments"] = false;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    try {
        Json::Value value;
        // The text "null" parses too: the caller gets an optional that holds a null value, unlike
        // the empty one that means failure.
        if (reader->parse(text.data(), text.data() + text.size(), &value, nullptr)) return value;
    } catch (const Json::Exception&) {
        // Nesting beyond the reader's limit is thrown, not reported.
    }
    return std::nullopt;
}

std::string compactJson(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
}

bool isUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The length of the sequence, and the least that it may encode: shorter forms are overlong.
        const auto [length, least] = lead < 0x80   ? std::pair{1, 0U}
                                     : lead < 0xC2 ? std::pair{0, 0U}
                                     : lead < 0xE0 ? std::pair{2, 0x80U}
                                     : lead < 0xF0 ? std::pair{3, 0x800U}
                                     : lead < 0xF5 ? std::pair{4, 0x10000U}
                                                   : std::pair{0, 0U};
        if (length == 0 || text.size() - i < static_cast<std::size_t>(length)) return false;
        // The mask drops the length marker from the lead byte: 0x1F, 0x0F or 0x07 for two, three
        // or four bytes. E2 82 AC starts with 2, then becomes 0x82 and finally 0x20AC.
        unsigned code = length == 1 ? lead : lead & (0x7FU >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0U) != 0x80U) return false;
            code = code << 6 | (next & 0x3FU);
        }
        const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
        // E0 80 AF decodes to 0x2F, below the 0x800 that three bytes must reach, and F4 90 80 80
        // to 0x110000, past the last code point.
        if (code < least || code > 0x10FFFF || isSurrogate) return false;
        i += length;
    }
    return true;
}

Json::Value object(std::initializer_list<std::pair<const char*, Json::Value>> members) {
    // Typed from the start, so an empty list gives {} and not null. A name given twice keeps its
    // later value.
    Json::Value result(Json::objectValue);
    for (const auto& [name, value] : members) result[name] = value;
    return result;
}

Json::Value array(std::initializer_list<Json::Value> elements) {
    Json::Value result(Json::arrayValue);
    for (const auto& element : elements) result.append(element);
    return result;
}

Json::Value filledArray(int size, const Json::Value& element) {
    Json::Value result(Json::arrayValue);
    for (int i = 0; i < size; ++i) result.append(element);
    return result;
}

bool same(const Json::Value& a, const Json::Value& b) {
    // JsonCpp's own == tells 1 from 1.0 because their types differ; here they are the same, at any
    // depth.
    if (a.isNumeric() && b.isNumeric()) return a.asDouble() == b.asDouble();
    if (a.type() != b.type() || a.size() != b.size()) return false;
    if (a == b) return true;
    // The sizes were found equal above, so walking b alongside a cannot run past its end.
    if (a.isArray()) return std::equal(a.begin(), a.end(), b.begin(), same);
    // With equal sizes, finding each name of a in b also proves that b has no others.
    return a.isObject() && std::ranges::all_of(a.getMemberNames(), [&](const std::string& name) {
               return b.isMember(name) && same(a[name], b[name]);
           });
}

// The first match wins when the element occurs more than once; -1 means that it is absent.
int indexOf(const Json::Value& list, const Json::Value& element) {
    for (int i = 0; i < sizeOf(list); ++i) {
        if (same(list[i], element)) return i;
    }
    return -1;
}

}  // namespace server
