// Small conveniences over jsoncpp.
#pragma once

#include <json/value.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace server {

std::optional<Json::Value> parseJson(std::string_view text);
std::string compactJson(const Json::Value& value);
/// Whether the text is well-formed UTF-8. The writer copies text as it stands, so anything else would spoil the
/// JSON of every reply that carried it.
bool isUtf8(std::string_view text);

Json::Value object(std::initializer_list<std::pair<const char*, Json::Value>> members = {});
Json::Value array(std::initializer_list<Json::Value> elements = {});
Json::Value filledArray(int size, const Json::Value& element);

/// Equality that does not tell a signed number from an unsigned one, as Json::Value's own does.
bool same(const Json::Value& a, const Json::Value& b);
/// The position of `element` in an array, or -1.
int indexOf(const Json::Value& list, const Json::Value& element);

inline bool contains(const Json::Value& list, const Json::Value& element) {
    return indexOf(list, element) >= 0;
}

inline int sizeOf(const Json::Value& list) {
    return static_cast<int>(list.size());
}

inline void increase(Json::Value& number, int by = 1) {
    number = number.asInt() + by;
}

}  // namespace server
