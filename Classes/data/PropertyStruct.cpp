#include "data/PropertyStruct.h"

#include "data/JsonUtil.h"
#include "data/TextManager.h"

namespace kx {

// Stats also come from the server and from other players, so sums are taken wide: an absurd value wraps around
// instead of being undefined.

PropertyStruct PropertyStruct::fromJson(const Json::Value& row, std::string_view suffix) {
    PropertyStruct prop;
    std::string key;
    for (const Stat& stat : kStats) JsonUtil::getValue(prop.*stat.member, row, key.assign(stat.stem).append(suffix));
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
