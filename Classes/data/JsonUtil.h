// Reading JSON that comes from outside. Nothing here throws: a value of the wrong type reads as 0, false or empty.
// The library's own `value["name"]`, `value[0]` and `asInt()` do throw, so files and replies are read through these.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/MaterialInfo.h"

namespace kx::JsonUtil {

/// Nothing unless the text is valid JSON; comments are allowed.
std::optional<Json::Value> parseJson(std::string_view text);
/// Compact, members in ascending byte order, ending with a line feed.
std::string write(const Json::Value& value);

/// Null when `object` is no object or has no such member.
const Json::Value* find(const Json::Value& object, std::string_view name);
inline bool has(const Json::Value& object, std::string_view name) {
    return find(object, name) != nullptr;
}
/// The member, or the null value.
const Json::Value& member(const Json::Value& object, std::string_view name);
/// The element, or the null value.
const Json::Value& element(const Json::Value& array, int index);
/// The value itself when it is an array, else an empty one: for `for` loops and `size()`.
const Json::Value& elements(const Json::Value& array);
inline const Json::Value& elements(const Json::Value& object, std::string_view name) {
    return elements(member(object, name));
}
/// In sorted text order ("10" before "2"); empty when the value is no object.
std::vector<std::string> memberNames(const Json::Value& object);
/// Calls `visit(first, second)` for each pair of a flat list; an unpaired last element is skipped.
template <class Visitor>
void forEachPair(const Json::Value& array, Visitor visit) {
    for (Json::ArrayIndex i = 0; i + 1 < elements(array).size(); i += 2) visit(array[i], array[i + 1]);
}

/// A number or a truth value, which read as each other.
bool isNumber(const Json::Value& value);

/// What `assign` needs for a target of type T ("number", "text", "list of numbers" ...) when the value is something
/// else, which it reads as 0 or empty; null when the value fits. A number fits a text: it reads as its decimal text.
template <class T>
const char* misfit(const Json::Value& value);

/// Fractions are cut off; a number that does not fit reads as 0.
int asInt(const Json::Value& value);
int64_t asInt64(const Json::Value& value);
float asFloat(const Json::Value& value);
double asDouble(const Json::Value& value);
bool asBool(const Json::Value& value);
/// A number reads as its decimal text.
std::string asString(const Json::Value& value);
std::vector<int> asIntArray(const Json::Value& array);
std::vector<float> asFloatArray(const Json::Value& array);
std::vector<std::string> asStringArray(const Json::Value& array);

/// What becomes of a last code that has no count after it.
enum class TrailingCode { Dropped, CountsZero };
/// Reads a flat list [code, count, code, count, ...].
std::vector<MaterialInfo> asPairList(const Json::Value& array, TrailingCode trailing = TrailingCode::Dropped);

/// The conversions again, chosen by the target's type.
inline void assign(int& target, const Json::Value& value) {
    target = asInt(value);
}
inline void assign(int64_t& target, const Json::Value& value) {
    target = asInt64(value);
}
inline void assign(float& target, const Json::Value& value) {
    target = asFloat(value);
}
inline void assign(double& target, const Json::Value& value) {
    target = asDouble(value);
}
inline void assign(bool& target, const Json::Value& value) {
    target = asBool(value);
}
void assign(std::string& target, const Json::Value& value);
void assign(std::vector<int>& target, const Json::Value& value);
void assign(std::vector<float>& target, const Json::Value& value);
void assign(std::vector<std::string>& target, const Json::Value& value);
void assign(std::vector<MaterialInfo>& target, const Json::Value& value);
inline void assign(Json::Value& target, const Json::Value& value) {
    target = value;
}

/// Stores the member in the target and returns true; an absent member leaves the target as it is.
template <class T>
bool getValue(T& target, const Json::Value& object, std::string_view name) {
    const Json::Value* value = find(object, name);
    if (value) assign(target, *value);
    return value != nullptr;
}

/// The fallback stands in for an absent member only.
int getIntValue(const Json::Value& object, std::string_view name, int fallback = 0);
float getFloatValue(const Json::Value& object, std::string_view name, float fallback = 0);
bool getBoolValue(const Json::Value& object, std::string_view name, bool fallback = false);
std::string getStringValue(const Json::Value& object, std::string_view name, std::string_view fallback = {});

/// Empty when the member is absent.
std::vector<int> getIntArray(const Json::Value& object, std::string_view name);
std::vector<float> getFloatArray(const Json::Value& object, std::string_view name);
std::vector<std::string> getStringArray(const Json::Value& object, std::string_view name);
/// The member as a pair list; a trailing code is dropped.
std::vector<MaterialInfo> getSplitStringArray(const Json::Value& object, std::string_view name);
/// The member when it is an object, else the null value.
const Json::Value& getDictionary(const Json::Value& object, std::string_view name);

}  // namespace kx::JsonUtil
