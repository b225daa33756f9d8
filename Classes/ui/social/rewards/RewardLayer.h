// The reward centre: time online, login days, gift codes, the arena's rank and the VIP gifts.
#pragma once

#include "ui/kit/UITemplat.h"
#include "ui/social/rewards/RewardRows.h"

namespace kx {

namespace ui {
class TableView;
class TextField;
}  // namespace ui

struct ResponseData;

/// One row of a tab: its caption, its goods, and a claim button or the mark that it was claimed.
class RewardItemLayout : public ui::Panel {
public:
    static constexpr Size kSize{640, 160};

    static RewardItemLayout* create() { return make<RewardItemLayout>(); }
    bool init() override;

    void SetInfor(const RewardRow& row, const std::function<void(const std::string& code)>& onIcon);
    void SetTarget(std::string buttonName, ui::TapHandler onClaim);

private:
    void SetUsed(bool bright, bool claimed);

    Ref<ui::Widget> button_;
};

class RewardLayer : public UITemplat {
public:
    static RewardLayer* create() { return make<RewardLayer>(); }

    bool init() override;
    void onEnter() override;
    int changeLayerName() override { return LayerId::Rewards; }

    void SetActiveWardIndex(RewardEnum tab);

private:
    void buildCodeTab();
    void buildVipTab();
    void fillCell(Node& cell, const RewardRow& row);
    void claim(int index) const;
    void NetWorkCallBack(const ResponseData& reply);

    void TimeTick();
    void RefreshRewardEnum();
    void showRareGift();
    void refreshTableView();
    void RefreshTip();

    Ref<ui::TableView> table_;
    Ref<ui::TextField> codeBox_;
    std::vector<RewardRow> rows_;
    RewardEnum tab_ = RewardEnum::Online;
    int countdown_ = 0;
};

}  // namespace kx
