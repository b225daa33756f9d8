/*
 * Turns the JSON of one sweep run into a title and a two-column list of gains. Each key is first
 * translated into a text with a colour, and keys that nothing recognises are dropped. Only then is
 * the row sized, because its height depends on how many gains remain.
 */
#include "ui/missions/sweep/SweepingItem.h"

#include <fmt/format.h>

#include "data/JsonUtil.h"
#include "data/TextManager.h"
#include "ui/kit/Quality.h"
#include "ui/kit/UITools.h"

namespace kx {
namespace {

constexpr float kWidth = 350;
constexpr float kTitleHeight = 30;
constexpr float kMargin = 10;
constexpr float kColumnWidth = 168;
constexpr Color kTitleColor{212, 172, 5};
constexpr Color kCurrencyColor{150, 150, 150};

constexpr std::pair<std::string_view, const char*> kCurrencies[]{
    {"expirenceChange", "currency.expirence"},
    {"BattleScoreChange", "currency.exploit"},
    {"coinChange", "currency.coin"},
};

struct Gain {
    std::string text;
    Color color;
};

// Currencies are matched by their whole key, anything else by its item code. The result is empty
// for an unknown key, and the caller then leaves it out.
std::optional<Gain> describeGain(const std::string& key, int amount) {
    for (const auto& [syncKey, nameKey] : kCurrencies) {
        if (key == syncKey)
            return Gain{fmt::format("+{}{}", UITools::FormatNumber(amount), tr(nameKey)), kCurrencyColor};
    }
    // A card or a piece comes with the number that it has been given: "CODE_NUMBER".
    const auto look = goodsLook(key.substr(0, key.find('_')));
    // Without an underscore the whole key is the code. For keys that begin with C the amount is
    // ignored and 1 is shown.
    if (!look) return {};
    return Gain{fmt::format("{} x{}", look->name, key.starts_with('C') ? 1 : amount), UITools::GetColor(look->quality)};
}

}  // namespace

void SweepingItem::SetInfor(int number, const Json::Value& run) {
    std::vector<Gain> gains;
    for (const std::string& key : run.isObject() ? run.getMemberNames() : Json::Value::Members{}) {
        if (auto gain = describeGain(key, JsonUtil::getIntValue(run, key))) gains.push_back(std::move(*gain));
    }
    // Rounds up to whole lines: 5 gains need 3 lines, which makes the row 30 + 90 = 120 high.
    const size_t lines = (gains.size() + 1) / 2;
    setSize({kWidth, kTitleHeight + static_cast<float>(lines) * 30});

    // Read after setSize, since every position below hangs from the new height.
    const float top = height() - kTitleHeight;
    addLine(tr("areaDesc.areauiDesc.wipeTime", {{"num", number}}), 24, kTitleColor, {kMargin, top});
    for (int index = 0; index < std::ssize(gains); ++index) {
        const int line = index / 2 + 1;
        const Vec2 place{kMargin + static_cast<float>(index % 2) * kColumnWidth, top - static_cast<float>(25 * line)};
        addLine(gains[index].text, 18, gains[index].color, place)->setMaxWidth(kColumnWidth - 8);
    }
    UITools::ReplaceFont(this);
}

ui::Label* SweepingItem::addLine(std::string text, float fontSize, Color color, Vec2 position) {
    ui::Label* label = addChildAt(ui::Label::create(std::move(text), fontSize, color), position);
    label->setAnchor(kBottomLeft);
    return label;
}

}  // namespace kx
