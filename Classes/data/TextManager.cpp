/*
 * Parses the XML text catalogue into four maps keyed by dotted path, and serves texts, split lists
 * and conversations from them. initialize() has to run before the getters can find anything; it
 * empties the maps first, so a failed load leaves them empty and each lookup then logs a miss.
 * Filling placeholders is separate from the maps: formatString() turns each value into text and
 * puts it into the string it was given.
 */
#include "data/TextManager.h"

#include <fmt/format.h>
#include <tinyxml2.h>

#include <cmath>
#include <cstdio>

#include "core/util/StringUtil.h"
#include "engine/base/Decimal.h"
#include "engine/base/Log.h"
#include "engine/base/StringMap.h"
#include "engine/io/Files.h"

namespace kx {
namespace {

using tinyxml2::XMLElement;
using Conversation = std::vector<TalkAtt>;

// The four sections, flattened to whole keys so that a lookup is one probe.
StringMap<std::string> staticContent;
StringMap<std::string> arrayContent;
StringMap<Conversation> taskContent;
StringMap<Conversation> guideContent;

std::string textOf(const XMLElement& element) {
    // GetText() is null for an element that has no text, and a std::string must not be built from
    // null.
    return element.GetText() ? element.GetText() : "";
}

/// A line without a speaker or a side keeps that of the line before.
Conversation linesOf(const XMLElement& element) {
    Conversation lines;
    // Declared outside the loop so that role and pos carry over. The text is set anew for each
    // child, so an empty element gives an empty line, not a repeat.
    TalkAtt line;
    for (const XMLElement* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (const char* role = child->Attribute("role")) line.role = StringUtil::strToInt(role);
        if (const char* pos = child->Attribute("pos")) line.pos = StringUtil::strToInt(pos);
        line.text = textOf(*child);
        lines.push_back(line);
    }
    return lines;
}

/// Of several children with one name only the first can be reached.
template <class Value>
void flatten(StringMap<Value>& section, const XMLElement* parent, Value (*read)(const XMLElement&),
             const std::string& prefix = {}) {
    if (!parent) return;
    for (const XMLElement* child = parent->FirstChildElement(); child; child = child->NextSiblingElement()) {
        // A group gets an entry as well as its children: P38 inside prompt yields "prompt" and
        // "prompt.P38". When the name is already taken, try_emplace() changes nothing and the
        // later child's whole subtree is skipped.
        const auto [entry, isFirst] = section.try_emplace(prefix + child->Name(), read(*child));
        // The prefix is a new string, made before the recursion adds to the same map, and the
        // iterator is not used after that.
        if (isFirst && child->FirstChildElement()) flatten(section, child, read, entry->first + '.');
    }
}

template <class Value>
const Value* lookUp(const StringMap<Value>& section, std::string_view key, const char* missFormat) {
    const auto entry = section.find(key);
    if (entry != section.end()) return &entry->second;
    // A string_view need not end in a zero byte, which %s relies on, hence the copy.
    logLine(missFormat, std::string(key).c_str());
    return nullptr;
}

void appendLines(const StringMap<Conversation>& section, std::string_view key, Conversation& lines) {
    if (const Conversation* found = lookUp(section, key, "no dialog %s"))
        lines.insert(lines.end(), found->begin(), found->end());
}

/// Cuts off the fraction, but forgives a float that lies a hair below a whole number.
double wholePart(double value) {
    // For 4.35 to two places the scaled fraction comes out as about 34.99999999999996, which a
    // bare floor would cut to 34.
    return std::floor(value + 0.00001);
}

/// The decimal that a float stands for. The float nearest to 4.99 lies below it, and would be cut to 4.98.
double shortestDecimal(float value) {
    const std::string digits = fmt::format("{}", value);
    double decimal = 0;
    decimalFromChars(digits.data(), digits.data() + digits.size(), decimal);
    return decimal;
}

// Whole part and fraction are cut separately. For 4.05 and two places, whole is 4, the fraction
// scales to just under 5 and is forgiven up to 5, and padding to two digits makes "4.05" where
// plain digits would give "4.5".
std::string formatFloat(float value, int decimals) {
    // The sign is set aside because floor() moves negative numbers away from zero: -4.5 would
    // become -5.
    const double magnitude = shortestDecimal(std::fabs(value));
    const double whole = wholePart(magnitude);
    std::string text = fmt::format("{:.0f}", whole);
    double fraction = magnitude - whole;
    for (int i = 0; i < decimals; ++i) fraction *= 10;
    const double digits = decimals > 0 ? wholePart(fraction) : 0;
    if (digits > 0) text += fmt::format(".{:0{}.0f}", digits, decimals);
    // A small negative number that is cut to nothing shows as "0", not "-0".
    return value < 0 && text != "0" ? '-' + text : text;
}

std::string formatValue(const TextValue& entry, int decimals) {
    if (const auto* number = std::get_if<int64_t>(&entry.value)) return std::to_string(*number);
    if (const auto* number = std::get_if<float>(&entry.value)) return formatFloat(*number, decimals);
    return std::get<std::string>(entry.value);
}

}  // namespace

void TextManager::initialize() {
    constexpr const char* kPath = "desc/text_cn.xml";
    logLine("TextManager begin init");
    staticContent.clear();
    arrayContent.clear();
    taskContent.clear();
    guideContent.clear();

    tinyxml2::XMLDocument tinyDoc;
    const std::optional<std::string> bytes = Files::read(kPath);
    if (bytes && tinyDoc.Parse(bytes->data(), bytes->size()) == tinyxml2::XML_SUCCESS && tinyDoc.RootElement()) {
        const XMLElement& root = *tinyDoc.RootElement();
        // A section that the file lacks arrives as a null parent, which flatten() ignores, so the
        // other sections still load.
        flatten(arrayContent, root.FirstChildElement("array"), textOf);
        flatten(staticContent, root.FirstChildElement("static"), textOf);
        flatten(taskContent, root.FirstChildElement("dialog"), linesOf);
        flatten(guideContent, root.FirstChildElement("guide"), linesOf);
    } else {
        logMissing(bytes ? "or damaged data file" : "data file", kPath);
    }
    logLine("TextManager init end");
}

std::string TextManager::getStaticString(std::string_view key) {
    const std::string* text = lookUp(staticContent, key, "getStaticString no key %s");
    return text ? *text : std::string();
}

void TextManager::getArrayStringAll(std::string_view key, std::vector<std::string>& pieces) {
    pieces.clear();
    if (const std::string* text = lookUp(arrayContent, key, "getArrayStringByIndex no key %s")) {
        StringUtil::split(*text, ";;", pieces);
    }
}

// The index counts from 0. A missing key logs twice: once for the key, then for the index with a
// total of 0.
std::string TextManager::getArrayStringByIndex(std::string_view key, int index) {
    std::vector<std::string> pieces;
    getArrayStringAll(key, pieces);
    const int total = static_cast<int>(pieces.size());
    if (index >= 0 && index < total) return pieces[index];
    logLine("getArrayStringByIndex error index %d for %s (total:%d)", index, std::string(key).c_str(), total);
    return {};
}

void TextManager::getTaskArray(std::string_view key, std::vector<TalkAtt>& lines) {
    appendLines(taskContent, key, lines);
}

void TextManager::getGuideArray(std::string_view key, std::vector<GuideDialogAtt>& lines) {
    appendLines(guideContent, key, lines);
}

std::string TextManager::formatString(std::string text, const TextValues& values, int decimals) {
    // Each pass works on the result of the one before, so a value that contains the placeholder of
    // a later entry has it filled too.
    for (const TextValue& entry : values) {
        text = StringUtil::replace(text, "${" + entry.name + "}", formatValue(entry, decimals));
    }
    return text;
}

std::string TextManager::intToStr(int number, const char* format) {
    char text[256];
    // A longer result is cut to 255 characters and still ends in a zero byte.
    std::snprintf(text, sizeof text, format ? format : "%d", number);
    return text;
}

}  // namespace kx
