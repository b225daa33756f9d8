// The slots in which goods are shown: in grids and lists, among rewards, and in a tip.
#pragma once

#include "core/player/ItemStruct.h"
#include "engine/ui/Widgets.h"
#include "ui/kit/Quality.h"

namespace kx {

/// A 130 x 120 cell, placed by its corner: a framed icon in the middle, its count, and its name below.
/// A code without a description leaves it as it was.
class GoodsSlot : public ui::Panel {
public:
    static Color GetColor(int quality) { return qualityColor(quality); }

    bool init() override;
    const std::string& code() const { return code_; }

    /// The handler's widget is the icon, "itemImgIcon", whose parent is the slot.
    void SetCallBack(ui::TapHandler handler) { icon_->onTap(std::move(handler)); }
    ui::ImageView* icon() const { return icon_; }
    ui::Label* nameLabel() const { return name_; }
    ui::Label* countLabel() const { return count_; }

protected:
    static constexpr Size kIconSize{70, 70};

    /// False when the code has no description.
    bool showGoods(const std::string& code);
    void showCount(std::string text, Color color = kWhite);
    int quality() const { return quality_; }

    Ref<ui::ImageView> background_;
    Ref<ui::ImageView> qualityFrame_;
    Ref<ui::ImageView> icon_;
    Ref<ui::Label> name_;
    Ref<ui::Label> count_;

private:
    std::string code_;
    int quality_ = 0;
};

class ItemIcon : public GoodsSlot {
public:
    static constexpr int kNone = -1;

    static ItemIcon* create() { return make<ItemIcon>(); }
    /// The slot whose icon was tapped.
    static ItemIcon* of(ui::Widget* icon) { return dynamic_cast<ItemIcon*>(icon->parent()); }
    bool init() override;

    /// A card or an item by its code. With a `need` the count reads "have/need", red when short.
    void SetInfo(const std::string& code, int have = kNone, int need = kNone, int value = 0);
    /// Something the role owns, with its stack count or its level.
    void SetIndex(const ItemStruct* item);
    /// The caller's own number; for owned equipment, the piece's.
    int value() const { return value_; }

    bool isLocked() const { return lock_->isVisible(); }
    void SetLock(bool locked) { lock_->setVisible(locked); }
    void SetVisibleInfo(bool showsName) { name_->setVisible(showsName); }
    /// Puts an amount, with a multiplier when that is above 0, beside the name.
    void SetNameAndNumPos(int amount, float multiplier);
    void setLayoutSize(Size size);

private:
    void decorate();
    void showLevel(const EquipStruct& piece);

    Ref<ui::ImageView> overlay_;
    Ref<ui::ImageView> lock_;
    Ref<Node> sparkle_;
    Ref<Node> badge_;
    int value_ = 0;
};

enum class RewardKind {
    Experience = 1,
    Exploit,
    Gold,
    Diamonds,
    Item,
    ArenaPoints,
    Fate,
    Card,
    Fashion,
    Stamina,
    Vip,
};

class RewardItem : public GoodsSlot {
public:
    static RewardItem* create() { return make<RewardItem>(); }

    /// Currencies ignore the code.
    void SetInfor(RewardKind kind, int amount, const std::string& code);
    void setItemTouchAble(bool touchable) { icon_->setTouchable(touchable); }

private:
    void showFashion(const std::string& code);
};

/// A 90 x 80 cell without a name, placed by its corner. It starts locked.
class BackPackerItem : public ui::Panel {
public:
    static BackPackerItem* create() { return make<BackPackerItem>(); }
    bool init() override;

    void SetIndex(const std::string& code, int count);
    void SetIndex(int index, const ItemList& items);
    const std::string& code() const { return code_; }
    int index() const { return index_; }

    void SetLock(bool locked) { lock_->setVisible(locked); }
    void SetCallBack(const ui::TapHandler& handler);

private:
    Ref<ui::ImageView> qualityFrame_;
    Ref<ui::ImageView> icon_;
    Ref<ui::ImageView> countPlate_;
    Ref<ui::ImageView> lock_;
    Ref<ui::Label> count_;
    std::string code_;
    int index_ = 0;
};

}  // namespace kx
