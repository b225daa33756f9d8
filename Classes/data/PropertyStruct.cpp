#include "data/PropertyStruct.h"

#include <algorithm>

#include "data/JsonUtil.h"
#include "data/TextManager.h"

namespace kx {

// Stats also come from the server and from other players, so sums are taken wide: an absurd value wraps around
// instead of being undefined.

PropertyStruct PropertyStruct::fromJson(const Json::Value& row, std::string_view suffix) {
    PropertyStruct prop;
    if (!row.isObject()) return prop;
    // A row holds few of the eleven among its other cells: one pass over the cells costs less than a lookup per stat,
    // and loading the tables spends much of its time here.
    for (auto cell = row.begin(); cell != row.end(); ++cell) {
        const char* end = nullptr;
        const char* start = cell.memberName(&end);
        std::string_view name(start, end);
        if (!name.ends_with(suffix)) continue;
        name.remove_suffix(suffix.size());
        const auto stat = std::ranges::find(kStats, name, &Stat::stem);
        if (stat != kStats.end()) JsonUtil::assign(prop.*stat->member, *cell);
    }
    return prop;
}

PropertyStruct& PropertyStruct::operator+=(const PropertyStruct& other) {
    for (const Stat& stat : kStats)
        this->*stat.member = static_cast<int>(int64_t{this->*stat.member} + other.*stat.member);
    moveSpeedX += other.moveSpeedX;
    moveSpeedY += other.moveSpeedY;
    return *this;
}

PropertyStruct& PropertyStruct::operator*=(int factor) {
    for (const Stat& stat : kStats) this->*stat.member = static_cast<int>(int64_t{this->*stat.member} * factor);
    moveSpeedX *= static_cast<float>(factor);
    moveSpeedY *= static_cast<float>(factor);
    return *this;
}

int PropertyStruct::getFightValue() const {
    int64_t tenths = 0;
    for (const Stat& stat : kStats) tenths += int64_t{this->*stat.member} * stat.weight;
    return static_cast<int>(tenths / 10);
}

std::vector<std::pair<std::string, int>> PropertyStruct::formatString(bool all) const {
    std::vector<std::pair<std::string, int>> lines;
    for (const Stat& stat : kStats) {
        const int value = this->*stat.member;
        if (all || value != 0) lines.emplace_back(tr("attrName." + std::string(stat.stem)), value);
    }
    return lines;
}

}  // namespace kx
