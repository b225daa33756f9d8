/*
 * Parses fate cells from text and keeps counters as an unsorted list searched by id.
 */
#include "core/player/RoleRecords.h"

#include <algorithm>

#include "core/util/StringUtil.h"

namespace kx {

ObjFatePackCell ObjFatePackCell::parse(std::string_view text) {
    std::vector<std::string> parts = StringUtil::split(text, "_");
    // Pads a short text so that all three parts exist: "12_300" gives id "12", level 300,
    // unlocked.
    parts.resize(3);
    return {parts[0], StringUtil::strToInt(parts[1]), StringUtil::strToInt(parts[2]) != 0};
}

ObjFatePackCell ObjFatePackCell::parseSocket(std::string_view text) {
    const ObjFatePackCell shut;
    // Through parse, "-1" would get level 0 and differ from the default cell.
    return text == shut.id ? shut : parse(text);
}

int counterValue(const std::vector<MsgBody>& counters, int id) {
    const auto counter = std::ranges::find(counters, id, &MsgBody::m);
    return counter == counters.end() ? 0 : counter->r;
}

void setCounter(std::vector<MsgBody>& counters, int id, int value) {
    const auto known = std::ranges::find(counters, id, &MsgBody::m);
    MsgBody& counter = known == counters.end() ? counters.emplace_back() : *known;
    counter.m = id;
    counter.r = value;
}

}  // namespace kx
