/*
 * Fetches the leaders of the boards one request at a time, then builds a card for each and opens a
 * board's full list when its card is tapped. The same replies serve both phases: while
 * currentBoard_ is empty they fill leaders_, afterwards they open a list. The length of leaders_
 * doubles as the cursor of the first phase, since it equals the number of the board that is due
 * next.
 */
#include "ui/missions/rankings/RankingList.h"

#include <fmt/format.h>

#include "core/net/KAAction.h"
#include "data/JsonUtil.h"
#include "ui/kit/Blockers.h"
#include "ui/kit/Indicators.h"
#include "ui/missions/rankings/RankRows.h"
#include "world/city/BaseCity.h"
#include "world/render/RoleShow.h"
#include "world/view/DigitNumber.h"

namespace kx {
namespace {

using RankData = RankingList::RankData;
using RankType = RankingList::RankType;

enum Priority { kCards = -201, kList = -202, kListContent = -203, kRows = -204 };
constexpr int kScreenZ = 13;
constexpr int kListLength = 50;
constexpr int kMedals = 3;
constexpr int kPages = 2;

struct Board {
    const char* action;
    void (*request)(int start, int end);
    int firstPlace;  ///< What the server calls it.
    const char* valueKey;
    const char* stem;  ///< Of its card's and its title's pictures.
    const char* badge;
    const char* valueHeader;
};

// Indexed by RankType, so the rows must keep the order of that enum; the leaders are fetched in
// this order too. The arena's places count from 1, the others' from 0.
const Board kBoards[] = {
    {"GetLevelList", KAAction::SendGetLevelList, 0, "l", "dengji", "lianjikuangmo_image.png", "dengji_wb001.png"},
    {"GetSwordList", KAAction::SendGetSwordList, 0, "s", "zhanli", "wulizhiba_image.png", "zhandouli_wb001.png"},
    {"GetChartList", KAAction::SendGetChartList, 1, "s", "jingji", "jingjihuangzhe_image.png", "zhandouli_wb001.png"},
    {"GetLadderList", KAAction::GetLadderList, 0, "lad", "tianti", "gedouzhiwang_image.png", "tiantijifen_wb001.png"},
};

const Board& boardOf(RankType type) {
    return kBoards[static_cast<int>(type)];
}

void request(const Board& board, int count) {
    // Both ends are included: 50 places are 0 to 49, or 1 to 50 for the arena.
    board.request(board.firstPlace, board.firstPlace + count - 1);
}

std::vector<RankData> rowsOf(RankType type, const Json::Value& players) {
    using namespace JsonUtil;
    std::vector<RankData> rows;
    for (const Json::Value& player : players) {
        // The arena sends its own rank in "c". Elsewhere the position decides: no rows stored yet
        // gives the first player 0 + 1 = 1.
        const int rank = type == RankType::Arena ? getIntValue(player, "c") : static_cast<int>(rows.size()) + 1;
        rows.push_back({getIntValue(player, "t"), rank, getStringValue(player, "n"), getIntValue(player, "f"),
                        getIntValue(player, boardOf(type).valueKey)});
    }
    return rows;
}

void showLeader(ui::Widget& within, const RankData& leader) {
    within.setText("leaderName", leader.name);
    within.find("figure")->addChild(RoleShow::getRoleShow(leader.profession, leader.suit));
}

/// The medals go by the row's position, the number by its rank.
void showRow(ui::Widget& row, int index, const RankData& data) {
    row.setText("name", data.name);
    row.setNumber("value", data.value);
    // Indexes 0 to 2 show noicon1 to noicon3 and return here, so a row has either a medal or a
    // number.
    if (index < kMedals) return row.setPicture("medal", fmt::format("noicon{}_image.png", index + 1));
    row.find("rank")->addChild(DigitNumber::create("hits1-%c.png"))->setNumber(data.rank);
}

}  // namespace

void RankingList::open(RankType board) {
    // The wish is read only in makeView, after the leaders have arrived, so it can still be set
    // once the screen is up.
    if (RankingList* screen = showWindow(create())) screen->showLayer(board);
}

bool RankingList::init() {
    if (BaseCity* city = currentCity()) city->setTargetNpc(nullptr, false);
    setZOrder(kScreenZ);
    addChild(NoTouchLayer::create(), -3);
    addChild(MaskLayer::create(), -2);
    root_ = UITools::addLayout(this, "UIRankingList.json", kCards);
    if (!root_) return false;
    root_->onTap("btn_close", [this] { removeFromParent(); });
    root_->hide("row");
    return true;
}

void RankingList::onEnter() {
    Layer::onEnter();
    // The observers for all the boards are in place before the first request is sent.
    for (const RankType type : {RankType::Level, RankType::Force, RankType::Arena, RankType::Ladder}) {
        observeOnStage(boardOf(type).action, [this, type](const ResponseData& reply) {
            const Json::Value& players = JsonUtil::member(reply.data, "array");
            if (reply.ok() && players.isArray()) netWorkCallBack(type, players);
        });
    }
    // Only the first board is asked for here; netWorkCallBack sends for the next one as each
    // leader comes in.
    request(kBoards[0], 1);
}

void RankingList::netWorkCallBack(RankType board, const Json::Value& players) {
    std::vector<RankData> rows = rowsOf(board, players);
    if (currentBoard_) {
        // A board has been requested by now, so the reply is a full list. An empty one opens
        // nothing, which also keeps the front() in showRandListWithType valid.
        if (!rows.empty()) showRandListWithType(board, std::move(rows));
    } else if (static_cast<size_t>(board) == leaders_.size()) {
        // Reached only by the board that is due: with two leaders stored that is board 2, the
        // arena. An empty board still adds an entry, whose suit stays at -1 for showCard to read
        // as nobody; without it the later leaders would no longer match their boards.
        leaders_.push_back(rows.empty() ? RankData{.name = "not"} : rows.front());
        // With one leader stored, board 1 is asked for next; with the fourth the chain ends and
        // the cards are built.
        leaders_.size() < std::size(kBoards) ? request(kBoards[leaders_.size()], 1) : makeView();
    }
}

void RankingList::makeView() {
    // init hid this widget. It is shown again before addRowTable clones it, and measured before
    // addRowTable takes it out of the layout.
    root_->show("row");
    const float cardWidth = root_->find("row")->width();
    ui::TableView* table = addRowTable(
        *root_, kCards, [this] { return static_cast<int>(leaders_.size()); },
        [this](ui::Widget& card, int index) { showCard(card, index); }, ui::Axis::Horizontal);
    // Cards stand in the order of the boards, so a cell's index is its RankType.
    table->onCellTapped([this](ui::TableCell* cell) { requestList(static_cast<RankType>(cell->index())); });
    table->onHighlight(
        [](ui::TableCell* cell, bool lit) { cell->setPicture("base", lit ? "bang_bt001_p.png" : "bang_bt001.png"); });

    PagePoint* dots = root_->find("dots")->addChild(PagePoint::create());
    dots->SetMaxValue(kPages);
    dots->SetCurValue(0);
    dots->schedule("follow", 0, [dots, table, cardWidth] {
        // The offset turns negative as the cards scroll on, and adding 0.5 rounds to the nearest
        // card. With cards 200 wide, an offset of -120 gives 0.6 + 0.5 = 1.1, so page 1. The clamp
        // holds the page at 0 or 1 when the table is pulled past its ends.
        dots->SetCurValue(std::clamp(static_cast<int>(-table->offset().x / cardWidth + 0.5f), 0, kPages - 1));
    });
    if (firstBoard_) requestList(*firstBoard_);
}

void RankingList::showCard(ui::Widget& card, int index) const {
    const RankData& leader = leaders_[index];
    card.setName(fmt::format("board{}", index));
    card.setPicture("emblem", fmt::format("{}bang_image.png", kBoards[index].stem));
    card.show("nobody", leader.suit < 0);
    card.show("namePlate", leader.suit >= 0);
    if (leader.suit >= 0) showLeader(card, leader);
}

void RankingList::requestList(RankType board) {
    // Setting this also switches netWorkCallBack from collecting leaders to opening lists.
    currentBoard_ = board;
    request(boardOf(board), kListLength);
}

void RankingList::showRandListWithType(RankType type, std::vector<RankData> rows) {
    RankListLayer* list = addChild(RankListLayer::create(), 1);
    if (!list) return;
    const Board& board = boardOf(type);
    ui::Layout& page = list->root();
    page.setPicture("title", fmt::format("{}paihang_wb001_hl.png", board.stem));
    page.setPicture("badge", board.badge);
    page.setPicture("valueHeader", board.valueHeader);
    // Needs at least one row, which the caller has checked.
    showLeader(page, rows.front());
    // Counted before the rows move into the fill callback, which owns them from then on.
    const int count = static_cast<int>(rows.size());
    addRowTable(
        page, kRows, [count] { return count; },
        [rows = std::move(rows)](ui::Widget& row, int index) { showRow(row, index, rows[index]); });
}

bool RankListLayer::init() {
    setTouchPriority(kList);
    setTouchEnabled(true);
    addChild(MaskLayer::create());
    root_ = UITools::addLayout(this, "UIRankList.json", kListContent);
    if (root_) root_->onTap("btn_back", [this] { removeFromParent(); });
    return root_ != nullptr;
}

}  // namespace kx
