// The notice over the city: what was just received, a question about equipment, or the free stamina rests.
#pragma once

#include "ui/kit/ItemIcon.h"

namespace kx {

enum class TipType { ReceivedItems, Decompose, NewEquip, FreeRest, NewMagicStone };

/// Up to three received items side by side.
class ItemShowPage : public ui::Panel {
public:
    static constexpr int kColumns = 3;

    static ItemShowPage* create() { return make<ItemShowPage>(); }
    ItemShowPage() { setSize({550, 120}); }

    /// `total` counts the entries of all pages: one or two alone are centred.
    void AddBackPackerItem(ui::Widget* cell, int total);
};

class TipLayer : public Layer {
public:
    static TipLayer* create() { return make<TipLayer>(); }
    /// What an entry of the role's new items is, by its code.
    static RewardKind GetType(std::string_view code);

    bool init() override;
    void onEnter() override;
    bool onTouchBegan(const Touch& touch) override;

    /// `equipNumber` is the piece that a decompose tip asks about.
    void SetInfo(TipType type, int equipNumber = 0);
    /// Queue what the new-equipment and new-stone tips present, one after the other.
    void SetEquipInfo(std::string code) { equips_.codes.push_back(std::move(code)); }
    void SetMagicStoneInfo(std::string code) { stones_.codes.push_back(std::move(code)); }
    void ShowEquipInfo(int index) { present(equips_, index); }
    void ShowMagicStoneInfo(int index) { present(stones_, index); }

    void RemoveSelf();

private:
    struct Queue {
        const char* nameLabel;
        std::vector<std::string> codes;
        int index = -1;
    };

    bool TipBKInit(std::string_view panelName);
    void onButton(std::string_view name, std::function<void()> action);

    void showReceivedItems();
    bool fillPages(ui::PageView& pages);
    void celebrate(ui::Widget& title);
    void inspect(const std::string& code);
    void showDecompose(int equipNumber);
    void showFreeRest();
    void slideIn();
    void present(Queue& queue, int index);
    /// Keeps the tip open for the reply; null when the entry on show has left the bag.
    const std::string* acceptCurrent(const Queue& queue);

    Ref<ui::Layout> root_;
    Ref<ui::Widget> panel_;
    Ref<BackPackerItem> cell_;
    TipType type_ = TipType::ReceivedItems;
    Queue equips_{"NewEquipName"};
    Queue stones_{"NewMagicStoneName"};
};

}  // namespace kx
