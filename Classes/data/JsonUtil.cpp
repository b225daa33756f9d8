/*
 * Turns JsonCpp values into plain C++ ones, checking a value's kind before calling a library
 * function that would throw on it. Lookups go through find(), which yields a pointer, or member(),
 * which swaps an absent member for the library's shared null value. The conversions read that null
 * as 0 or empty, so a lookup and a conversion chain without a check between them. misfit() is the
 * companion for callers that want to report a value of the wrong kind instead of reading it as 0
 * or empty. No state is kept between calls.
 */
#include "data/JsonUtil.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>

namespace kx::JsonUtil {
namespace {

// Stored integers are compared as 64-bit integers and skip double, which would round int64 values
// beyond 2^53. For int, a stored 3000000000 gives 0 rather than a wrapped negative number.
template <class Integer>
Integer asInteger(const Json::Value& value) {
    if (value.type() == Json::intValue) {
        const Json::Int64 number = value.asInt64();
        return std::in_range<Integer>(number) ? static_cast<Integer>(number) : 0;
    }
    if (value.type() == Json::uintValue) {
        const Json::UInt64 number = value.asUInt64();
        return std::in_range<Integer>(number) ? static_cast<Integer>(number) : 0;
    }
    // Reals, truth values and everything that is no number come this way; asDouble() turns the
    // last of these into 0.
    const double number = asDouble(value);
    // The lowest value is a power of two, which double holds exactly, whereas the highest int64
    // would round up. The upper limit is therefore -kLowest, one past the highest value, compared
    // with <. For int, 2147483647.5 is cut to 2147483647 and 2147483648.0 gives 0. NaN fails both
    // comparisons, so the cast, undefined outside the range, is not reached.
    constexpr auto kLowest = static_cast<double>(std::numeric_limits<Integer>::min());
    return number >= kLowest && number < -kLowest ? static_cast<Integer>(number) : 0;
}

// Null is no text here, so misfit() reports it, although asString() reads it as an empty string.
bool isText(const Json::Value& value) {
    return value.isString() || isNumber(value);
}

bool isListOf(const Json::Value& value, bool (*fits)(const Json::Value&)) {
    return value.isArray() && std::ranges::all_of(value, fits);
}

// Even positions must hold codes and odd ones counts. An empty list passes, and so does one of odd
// length, whose last code asPairList() then drops or counts as zero.
bool isPairList(const Json::Value& value) {
    if (!value.isArray()) return false;
    for (Json::ArrayIndex i = 0; i < value.size(); ++i) {
        if (!(i % 2 == 0 ? isText(value[i]) : isNumber(value[i]))) return false;
    }
    return true;
}

// Keeps one result per entry: an entry of the wrong kind becomes 0 or empty instead of being left
// out, so positions still match the JSON list.
template <class T>
std::vector<T> asArray(const Json::Value& array, T (*convert)(const Json::Value&)) {
    std::vector<T> result;
    result.reserve(elements(array).size());
    for (const Json::Value& entry : elements(array)) result.push_back(convert(entry));
    return result;
}

}  // namespace

bool isNumber(const Json::Value& value) {
    return value.isNumeric() || value.isBool();
}

// The branches mirror the assign() overloads. A new target type needs an overload, a branch here
// and an instantiation below; without the branch the static_assert stops the build.
template <class T>
const char* misfit(const Json::Value& value) {
    if constexpr (std::is_arithmetic_v<T>) {
        return isNumber(value) ? nullptr : "number";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return isText(value) ? nullptr : "text";
    } else if constexpr (std::is_same_v<T, std::vector<int>> || std::is_same_v<T, std::vector<float>>) {
        return isListOf(value, isNumber) ? nullptr : "list of numbers";
    } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
        return isListOf(value, isText) ? nullptr : "list of texts";
    } else if constexpr (std::is_same_v<T, std::vector<MaterialInfo>>) {
        return isPairList(value) ? nullptr : "list of codes and counts";
    } else {
        static_assert(std::is_same_v<T, Json::Value>, "a type that assign() reads");
        return nullptr;
    }
}

// The template's body is visible in this source file only, so other files can link just the types
// instantiated here.
template const char* misfit<int>(const Json::Value&);
template const char* misfit<int64_t>(const Json::Value&);
template const char* misfit<float>(const Json::Value&);
template const char* misfit<double>(const Json::Value&);
template const char* misfit<bool>(const Json::Value&);
template const char* misfit<std::string>(const Json::Value&);
template const char* misfit<std::vector<int>>(const Json::Value&);
template const char* misfit<std::vector<float>>(const Json::Value&);
template const char* misfit<std::vector<std::string>>(const Json::Value&);
template const char* misfit<std::vector<MaterialInfo>>(const Json::Value&);
template const char* misfit<Json::Value>(const Json::Value&);

std::optional<Json::Value> parseJson(std::string_view text) {
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    Json::Value root;
    try {
        if (reader->parse(text.data(), text.data() + text.size(), &root, nullptr)) return root;
    } catch (const Json::Exception&) {
        // The reader reports nesting that is too deep by throwing.
    }
    return std::nullopt;
}

std::string write(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["commentStyle"] = "None";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value) + '\n';
}

const Json::Value* find(const Json::Value& object, std::string_view name) {
    // A string_view need not end in a zero byte, so the name is passed as a begin and an end.
    return object.isObject() ? object.find(name.data(), name.data() + name.size()) : nullptr;
}

// The reference points into `object` when the member exists, so it must not outlive that value.
const Json::Value& member(const Json::Value& object, std::string_view name) {
    const Json::Value* value = find(object, name);
    return value ? *value : Json::Value::nullSingleton();
}

const Json::Value& element(const Json::Value& array, int index) {
    // Only a negative index has to be caught here; for one past the end the library itself returns
    // the null value.
    return array.isArray() && index >= 0 ? array[index] : Json::Value::nullSingleton();
}

const Json::Value& elements(const Json::Value& array) {
    return array.isArray() ? array : Json::Value::nullSingleton();
}

std::vector<std::string> memberNames(const Json::Value& object) {
    return object.isObject() ? object.getMemberNames() : std::vector<std::string>();
}

int asInt(const Json::Value& value) {
    return asInteger<int>(value);
}
int64_t asInt64(const Json::Value& value) {
    return asInteger<int64_t>(value);
}
float asFloat(const Json::Value& value) {
    return isNumber(value) ? value.asFloat() : 0;
}
double asDouble(const Json::Value& value) {
    return isNumber(value) ? value.asDouble() : 0;
}
// Any number but 0 is true, fractions included: 0.5 reads as true here but as 0 through asInt().
bool asBool(const Json::Value& value) {
    return isNumber(value) && value.asBool();
}
std::string asString(const Json::Value& value) {
    return value.isArray() || value.isObject() ? std::string() : value.asString();
}

std::vector<int> asIntArray(const Json::Value& array) {
    return asArray(array, asInt);
}
std::vector<float> asFloatArray(const Json::Value& array) {
    return asArray(array, asFloat);
}
std::vector<std::string> asStringArray(const Json::Value& array) {
    return asArray(array, asString);
}

std::vector<MaterialInfo> asPairList(const Json::Value& array, TrailingCode trailing) {
    const int size = static_cast<int>(elements(array).size());
    // Dropping shortens the range by one, which matters for odd sizes only. With 5 elements, i
    // takes 0 and 2 and yields two pairs; with 4 it takes the same values. CountsZero also visits
    // i = 4, where element 5 is the null value and counts 0. The sizes are signed so that an empty
    // list gives -1 and no pass, not a huge unsigned number.
    const int end = trailing == TrailingCode::Dropped ? size - 1 : size;
    std::vector<MaterialInfo> pairs;
    for (int i = 0; i < end; i += 2) pairs.push_back({asString(element(array, i)), asInt(element(array, i + 1))});
    return pairs;
}

void assign(std::string& target, const Json::Value& value) {
    target = asString(value);
}
void assign(std::vector<int>& target, const Json::Value& value) {
    target = asIntArray(value);
}
void assign(std::vector<float>& target, const Json::Value& value) {
    target = asFloatArray(value);
}
void assign(std::vector<std::string>& target, const Json::Value& value) {
    target = asStringArray(value);
}
void assign(std::vector<MaterialInfo>& target, const Json::Value& value) {
    target = asPairList(value);
}

// The by-value parameter doubles as the target: getValue() overwrites it only when the member
// exists. A member of the wrong kind therefore gives 0, not the fallback.
int getIntValue(const Json::Value& object, std::string_view name, int fallback) {
    getValue(fallback, object, name);
    return fallback;
}

float getFloatValue(const Json::Value& object, std::string_view name, float fallback) {
    getValue(fallback, object, name);
    return fallback;
}

bool getBoolValue(const Json::Value& object, std::string_view name, bool fallback) {
    getValue(fallback, object, name);
    return fallback;
}

// Looks the member up itself because a string_view fallback cannot serve as a target for assign().
std::string getStringValue(const Json::Value& object, std::string_view name, std::string_view fallback) {
    const Json::Value* value = find(object, name);
    return value ? asString(*value) : std::string(fallback);
}

std::vector<int> getIntArray(const Json::Value& object, std::string_view name) {
    return asIntArray(member(object, name));
}

std::vector<float> getFloatArray(const Json::Value& object, std::string_view name) {
    return asFloatArray(member(object, name));
}

std::vector<std::string> getStringArray(const Json::Value& object, std::string_view name) {
    return asStringArray(member(object, name));
}

std::vector<MaterialInfo> getSplitStringArray(const Json::Value& object, std::string_view name) {
    return asPairList(member(object, name));
}

const Json::Value& getDictionary(const Json::Value& object, std::string_view name) {
    const Json::Value& value = member(object, name);
    return value.isObject() ? value : Json::Value::nullSingleton();
}

}  // namespace kx::JsonUtil
