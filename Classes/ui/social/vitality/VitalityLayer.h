// The day's small tasks, and the chests that their points open.
#pragma once

#include "ui/kit/UITemplat.h"

namespace kx {

struct ResponseData;
struct VitalityDesc;

/// A chest on the bar.
class VitalityRewardItem : public ui::Button {
public:
    static VitalityRewardItem* create() { return make<VitalityRewardItem>(); }

    /// The chest's position in its table.
    void setBtnAtIndex(int index);
    void onEnter() override;

private:
    void showState(int flag);

    Ref<Node> taken_;
    Ref<Node> effect_;
    bool claiming_ = false;
};

class VitalityLayer : public UITemplat {
public:
    static VitalityLayer* create() { return make<VitalityLayer>(); }

    bool init() override;
    void onEnter() override;
    int changeLayerName() override { return LayerId::Vitality; }

private:
    void initReward();
    void initScrollView();
    void setCellAtIndex(ui::Widget& cell, const VitalityDesc& row);
    void addTaskButton(ui::Widget& cell, const VitalityDesc& row, bool finished);
    void onReceived(const ResponseData& reply);

    Ref<ui::ScrollView> list_;
    Ref<ui::Widget> template_;
    Ref<ui::Widget> bar_;
    bool taking_ = false;
};

}  // namespace kx
