// The skill card screen: the ten slots that the role wears, and every card that it owns.
#pragma once

#include "ui/kit/UITemplat.h"

namespace kx {

class CardListTableView;

class CardLayer : public UITemplat {
public:
    static CardLayer* create() { return make<CardLayer>(); }
    CardLayer();
    ~CardLayer() override;
    bool init() override;
    void onEnter() override;
    int changeLayerName() override { return LayerId::Cards; }

private:
    void loadEquipment() { showTab(std::nullopt); }
    void showTab(std::optional<int> filter);
    void initLayer();
    void initCardBottom();
    void playAimationAtIndexPostion(int pair);
    void reloadTableView();
    void OnCardClick(int slot);
    void onInfoLayerClose();

    /// The `CardType` that is listed; nothing on the slot tab.
    std::optional<int> filter_;
    /// The assist slot whose chooser is open.
    std::optional<int> assistSlot_;
    Ref<CardListTableView> list_;
};

}  // namespace kx
