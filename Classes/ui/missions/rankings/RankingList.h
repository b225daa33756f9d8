// The leaderboards: a card for the leader of each of four boards, and behind each card its full list.
#pragma once

#include <json/forwards.h>

#include <optional>

#include "ui/kit/UITools.h"

namespace kx {

class RankingList : public Layer {
public:
    enum class RankType { Level, Force, Arena, Ladder };

    struct RankData {
        int profession = 0;
        int rank = 0;
        std::string name;
        int suit = -1;  ///< Below 0 there is nobody.
        int value = 0;  ///< What the board shows beside the name.
    };

    static RankingList* create() { return make<RankingList>(); }
    /// Shows the screen on the window host, with that board's list on top.
    static void open(RankType board);
    bool init() override;
    void onEnter() override;

    /// Has this board's list opened once the cards are there.
    void showLayer(RankType board) { firstBoard_ = board; }

private:
    void netWorkCallBack(RankType board, const Json::Value& players);
    void makeView();
    void showCard(ui::Widget& card, int index) const;
    void requestList(RankType board);
    void showRandListWithType(RankType board, std::vector<RankData> rows);

    Ref<ui::Layout> root_;
    /// By board; the requests for them go out one after another.
    std::vector<RankData> leaders_;
    std::optional<RankType> firstBoard_;
    std::optional<RankType> currentBoard_;
};

/// One board's list, laid over the cards.
class RankListLayer : public Layer {
public:
    static RankListLayer* create() { return make<RankListLayer>(); }
    bool init() override;
    ui::Layout& root() const { return *root_; }

private:
    Ref<ui::Layout> root_;
};

}  // namespace kx
