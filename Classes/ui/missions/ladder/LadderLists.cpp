/*
 * Fills the ladder's two list windows, the rewards of the grades and the ranking of the players.
 * The reward rows come from local tables through showGrade, while the ranking stays empty until
 * setInfor turns a reply into rankers_ and reloads the table. Closing a LadderListLayer posts the
 * notification on which the ladder page revives its buttons.
 */
#include "ui/missions/ladder/LadderLists.h"

#include <fmt/format.h>

#include "core/net/ResponseData.h"
#include "core/player/RoleProfile.h"
#include "data/JsonUtil.h"
#include "data/RewardTables.h"
#include "data/TextManager.h"
#include "ui/kit/ItemIcon.h"

namespace kx {
namespace {

/// Ahead of the ladder's reports, which stay touchable beneath.
constexpr int kTablePriority = -203;

void showGrade(ui::Widget& row, int grade) {
    // A grade without pictures of its own keeps the first one's.
    for (const char* kind : {"dt", "tb"}) {
        const std::string picture = fmt::format("tianti_{}00{}.png", kind, grade);
        if (FrameCache::instance().find(picture)) row.setPicture(kind, picture);
    }
    row.setText("grade", tr(fmt::format("tianti.tianti_{}", grade)));
    const TianTiDescribe* desc = TianTiDescLib::getTianTiDesc(grade);
    // A grade that is not in the table still shows its pictures and name.
    if (!desc) return;
    if (!desc->points.empty()) row.setText("from", tr("ladder.from", {{"num", desc->points.front()}}));
    ui::Widget* shelf = row.find("rewards");
    // One gap more than there are rewards keeps both ends free: three on a shelf 400 wide stand at
    // 100, 200 and 300.
    const float pitch = shelf->width() / static_cast<float>(desc->rewards.size() + 1);
    for (float x = 0; const auto& [code, count] : desc->rewards) {
        ItemIcon* icon = shelf->addChildAt(ItemIcon::create(), {x += pitch, shelf->height() / 2});
        icon->setAnchor(kCentre);
        icon->SetInfo(code, count);
    }
}

}  // namespace

void LadderListLayer::closeLayer() {
    UITemplat::closeLayer();
    postNotification("RefreshLadderBtnInfo");
}

bool LadderRewardLayer::init() {
    if (!UITemplat::init() || !loadContent("UILadderRewardLayer.json")) return false;
    addRowTable(*content(), kTablePriority, TianTiDescLib::getMaxNum,
                [](ui::Widget& row, int index) { showGrade(row, TianTiDescLib::getMaxNum() - index); });
    return true;
}

bool LadderRankerLayer::init() {
    if (!UITemplat::init() || !loadContent("UILadderRankerLayer.json")) return false;
    table_ = addRowTable(
        *content(), kTablePriority, [this] { return static_cast<int>(rankers_.size()); },
        [this](ui::Widget& row, int index) { showRanker(row, rankers_[index]); });
    content()->setNumber("LD_RankerValue", currentRole().ladderRank);
    content()->setNumber("LD_RankerScoreValue", currentRole().ladderScore);
    return true;
}

// Needs the table that init creates. Equal points share a rank and the next player's rank skips:
// 90, 80, 80, 70 give 1, 2, 2, 4. Only neighbours are compared, so the reply has to be sorted by
// points.
void LadderRankerLayer::setInfor(const ResponseData& reply) {
    using namespace JsonUtil;
    rankers_.clear();
    for (const Json::Value& player : elements(reply.data, "array")) {
        const int points = getIntValue(player, "lad");
        const bool isTied = !rankers_.empty() && rankers_.back().value == points;
        rankers_.push_back({isTied ? rankers_.back().rank : static_cast<int>(rankers_.size()) + 1,
                            getStringValue(player, "n"), getIntValue(player, "l"), getIntValue(player, "t"), points});
    }
    table_->reload();
}

}  // namespace kx
