// The modal lists from which the player picks fodder, or the card for a slot.
#pragma once

#include "engine/ui/TableView.h"
#include "ui/growth/cards/Growable.h"

namespace kx {

struct ResponseData;

/// What travels with "ChooseCardIndex".
struct ChooseCardIndex : Object {
    /// Card indexes or piece numbers, in the order of choosing.
    std::vector<int> numbers;
};

enum class ChooserMode { None = -1, LevelUp = 3, SameName = 5, Inlay = 6 };

/// Confirming fodder posts "ChooseCardIndex" and closes the list; nothing is sent.
class ChooserLayer : public Layer {
public:
    static constexpr int kDefaultMaximum = 5;

    bool init() override;

protected:
    ChooserLayer(GrowableKind kind, int touchPriority);

    void list(ChooserMode mode, std::vector<int> numbers, int maximum);
    /// Numbers that are not listed are dropped.
    void setChosen(std::vector<int> numbers);
    ChooserMode mode() const { return mode_; }
    const std::vector<int>& chosen() const { return chosen_; }

    virtual void onRowTapped(int number);
    virtual void OnClickSure();

private:
    void OnClickCancle();

    GrowableKind kind_;
    ChooserMode mode_ = ChooserMode::None;
    int maximum_ = kDefaultMaximum;
    std::vector<int> listed_;
    std::vector<int> chosen_;
    Ref<ui::Widget> root_;
    Ref<ui::TableView> table_;
};

class CardListLayer : public ChooserLayer {
public:
    static CardListLayer* create() { return make<CardListLayer>(); }
    CardListLayer();
    bool init() override;
    void onEnter() override;

    /// Fodder is listed for the card of `cardIndex`. An inlay lists the cards of `slotKind`, a `CardType`, for `slot`,
    /// and sends the request itself. What a mode does not use is -1.
    void setInfor(ChooserMode mode, int profession, int slotKind, int slot, int cardIndex,
                  int maximum = kDefaultMaximum);
    /// After `setInfor`.
    void setChooseCard(std::vector<int> indexes) { setChosen(std::move(indexes)); }

private:
    void onRowTapped(int number) override;
    void OnClickSure() override;
    void NetWorkCallBack(const ResponseData& reply);

    int slot_ = -1;
};

class EquipListLayer : public ChooserLayer {
public:
    static EquipListLayer* create() { return make<EquipListLayer>(); }
    EquipListLayer();

    /// Lists the fodder for the piece of that number; in any other mode, every piece.
    void setInfor(ChooserMode mode, int number, int maximum = kDefaultMaximum);
    /// After `setInfor`.
    void setChooseEquip(std::vector<int> numbers) { setChosen(std::move(numbers)); }
};

}  // namespace kx
