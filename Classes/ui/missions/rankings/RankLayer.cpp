/*
 * Shows the arena ranking kept in the current role and asks the server for a new one on each
 * entry. The table reads the role's list through its callbacks, so a reply only has to replace
 * that list and reload.
 */
#include "ui/missions/rankings/RankLayer.h"

#include "core/net/KAAction.h"
#include "core/player/RoleProfile.h"
#include "data/JsonUtil.h"
#include "ui/missions/arena/ArenaItems.h"
#include "ui/missions/rankings/RankRows.h"

namespace kx {

bool RankLayer::init() {
    if (!UITemplat::init() || !loadContent("UIRankLayer.json")) return false;
    table_ = addRowTable(
        *content(), TouchPriority::kWindowList, [] { return static_cast<int>(currentRole().rankList.size()); },
        [](ui::Widget& row, int index) {
            if (const ObjArena* entry = currentRole().GetRankInfor(index))
                showRanker(row, {entry->rank, entry->name, entry->level, entry->profession, entry->force});
        });
    return true;
}

void RankLayer::onEnter() {
    constexpr int kLastRankShown = 30;
    UITemplat::onEnter();
    // Registered before the request goes out, so the reply finds its handler. A failed reply
    // leaves the rows and the number as they were.
    observeOnStage("GetChartList", [this](const ResponseData& reply) {
        if (!reply.ok()) return;
        currentRole().rankList = arenaEntriesOf(JsonUtil::member(reply.data, "array"));
        table_->reload();
        content()->setNumber("RankLabel_0_0_0_0_0_0", currentRole().chartRank);
    });
    KAAction::SendGetChartList(1, kLastRankShown);
}

}  // namespace kx
