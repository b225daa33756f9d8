/*
 * Fills item slots from an item code: the code is looked up for picture, name and quality, and the
 * count is laid over it. An unknown code leaves the slot's look as it was. The common slot does
 * the lookup, and the richer icons add sparkle, level plate, count plate or currency names after
 * it, so they stop early when it fails. The backpack cell is built separately, with its own
 * smaller layout and its own rule for when a count is shown.
 */
#include "ui/kit/ItemIcon.h"

#include <fmt/format.h>

#include "core/util/StringUtil.h"
#include "data/EquipTables.h"
#include "data/GrowthTables.h"
#include "data/ItemTables.h"
#include "data/TextManager.h"
#include "engine/scene/ParticleSystem.h"
#include "ui/kit/LevelPlate.h"
#include "ui/kit/UITools.h"

namespace kx {
namespace {

constexpr Size kSlotSize{130, 120};
constexpr Size kCardIconSize{62, 62};
constexpr float kFontSize = 20;
constexpr int kTopZ = 65535;
constexpr Color kShort{255, 0, 0};
constexpr Color kEnough{118, 240, 105};
constexpr Color kCurrencyName{255, 221, 78};

ui::ImageView* addPicture(Node* parent, std::string_view picture, Vec2 position, int z = 0) {
    return parent->addChildAt(ui::ImageView::create(picture), position, z);
}

ui::Label* addLabel(Node* parent, Vec2 anchor, Vec2 position, int z = 0) {
    ui::Label* label = ui::Label::create({}, kFontSize, kWhite);
    label->setAnchor(anchor);
    label->setOutline(ui::palette::kInk);
    return parent->addChildAt(label, position, z);
}

}  // namespace

bool GoodsSlot::init() {
    setName("ItemName");
    setSize(kSlotSize);
    const Vec2 centre = kSlotSize.centre();
    background_ = addPicture(this, "beibao-bk002.png", centre);
    qualityFrame_ = addPicture(this, {}, centre);
    qualityFrame_->setSize(kIconSize);
    icon_ = addPicture(this, {}, centre);
    icon_->setName("itemImgIcon");
    icon_->setSize(kIconSize);
    icon_->setTouchable(true);
    name_ = addLabel(this, {0.5f, 0}, {centre.x, 0});
    name_->setMaxWidth(kSlotSize.width - 4);
    // Positions inside the icon count from its centre. The label is anchored at its lower right
    // corner, so a longer count grows to the left from 5 points inside the icon's edge.
    count_ = addLabel(icon_, {1, 0}, {kIconSize.width / 2 - 5, 2 - kIconSize.height / 2}, 5);
    count_->setMaxWidth(kIconSize.width - 6);
    return true;
}

// Returns false for an unknown code before anything is changed, so callers can stop without a
// half-drawn slot.
bool GoodsSlot::showGoods(const std::string& code) {
    const auto look = goodsLook(code);
    if (!look) return false;
    code_ = code;
    quality_ = look->quality;
    icon_->setPicture(look->icon);
    // Codes that begin with "C" get the smaller icon size. The size is set on each call, as the
    // slot may have shown the other sort before.
    icon_->setSize(code.starts_with('C') ? kCardIconSize : kIconSize);
    qualityFrame_->setPicture(qualityFrame(quality_));
    name_->setText(look->name);
    name_->setColor(qualityColor(quality_));
    return true;
}

// An empty text hides the label, and `SetNameAndNumPos` goes by that visibility when it shares out
// the width.
void GoodsSlot::showCount(std::string text, Color color) {
    count_->setVisible(!text.empty());
    count_->setText(std::move(text));
    count_->setColor(color);
}

bool ItemIcon::init() {
    GoodsSlot::init();
    overlay_ = addPicture(this, "nbk_002.png", kSlotSize.centre(), 120);
    overlay_->setSize(kIconSize);
    lock_ = addPicture(icon_, "beibao-tb001.png", {}, kTopZ);
    SetLock(false);
    return true;
}

// With a need the count reads like "3/5", red while short and green once 5 are there. Without one
// just the amount is shown.
void ItemIcon::SetInfo(const std::string& code, int have, int need, int value) {
    value_ = value;
    if (!showGoods(code)) return;
    decorate();
    // A single piece shows no count when nothing is needed. For a code beginning with "C" the
    // count is dropped even when there is a need.
    const bool isSingle = have == 1 && (need == kNone || code.starts_with('C'));
    if (have == kNone || isSingle) {
        showCount({});
    } else if (need == kNone) {
        showCount(UITools::FormatNumber(have));
    } else {
        showCount(fmt::format("{}/{}", have, need), have < need ? kShort : kEnough);
    }
}

void ItemIcon::SetIndex(const ItemStruct* item) {
    if (!item || !showGoods(item->itemId)) return;
    decorate();
    // A stack is told by its count, so an item with a count of 0 shows "0" while a single one
    // shows nothing.
    const bool isStack = item->kind == ItemKind::Item && item->count != 1;
    showCount(isStack ? UITools::FormatNumber(item->count) : std::string());
    if (const auto* piece = dynamic_cast<const EquipStruct*>(item)) {
        value_ = piece->instanceId;
        showLevel(*piece);
    } else if (isStack) {
        // The plate is as wide as the count label plus 6 and lies one level beneath it, so
        // `showCount` has to come first.
        badge_ = icon_->addChildAt(ui::ImageView::create("beibao-bk005.png", {count_->width() + 6, 20}),
                                   count_->bounds().centre(), count_->zOrder() - 1);
    }
}

// Clears what the last item left behind, so one icon can be filled repeatedly. It runs after
// `showGoods`, whose quality picks the sparkle, and before a new badge is added, which it would
// otherwise remove.
void ItemIcon::decorate() {
    icon_->removeChild(badge_);
    removeChild(sparkle_);
    sparkle_ = addChildAt(qualitySparkle(quality()), icon_->position(), 1);
}

void ItemIcon::showLevel(const EquipStruct& piece) {
    const EquipDesc* equip = piece.getEquipDesc();
    // Equipment of the feed type, or without a description, gets no level plate.
    if (!equip || equip->type == EquipDesc::kFeedType) return;
    badge_ = icon_->addChild(createLv(piece.getLevel(), equip->levelLimit, equip->quality2));
}

// Puts the count beside the name and centres the two as a pair. A multiplier above 0 gives a text
// like "12X1.5"; without one, an amount of 0 shows no count.
void ItemIcon::SetNameAndNumPos(int amount, float multiplier) {
    constexpr float kGap = 6;
    showCount(multiplier > 0 ? fmt::format("{}X{:.1f}", amount, multiplier)
              : amount != 0  ? std::to_string(amount)
                             : "");
    const float countWidth = count_->isVisible() ? count_->width() + kGap : 0;
    name_->setMaxWidth(width() - countWidth);
    // In a slot 130 wide with its icon at x 65, a count 54 wide takes 60 with the gap. The name
    // then has at most 70 and is centred at 35, so it ends at 70, and the count runs from 76 to
    // 130.
    name_->setX(icon_->x() - countWidth / 2);
    count_->setAnchor({0, 0.5f});
    // The name's bounds are in the slot's coordinates, but the count is a child of the icon, so
    // the icon's position is subtracted.
    count_->setPosition(Vec2{name_->bounds().right() + kGap, name_->bounds().centre().y} - icon_->position());
}

void ItemIcon::setLayoutSize(Size size) {
    setSize(size);
    for (const auto& child : children()) child->setPosition(size.centre());
    // The name is among the children just centred, so its own place must be set after the loop.
    name_->setPosition({0, size.height / 2});
}

void RewardItem::SetInfor(RewardKind kind, int amount, const std::string& code) {
    struct Currency {
        RewardKind kind;
        const char* item;
        const char* nameKey;
    };
    static constexpr Currency kCurrencies[]{
        {RewardKind::Gold, "M190001", "currency.coin"},
        {RewardKind::Diamonds, "M190002", "currency.money"},
        {RewardKind::Exploit, "M190003", "currency.exploit"},
        {RewardKind::ArenaPoints, "M190004", "currency.pvpPoints"},
        {RewardKind::Experience, "M190005", "currency.expirence"},
        {RewardKind::Stamina, "M190006", nullptr},
    };
    // Fashion is drawn from a table of its own and needs none of the item lookup below.
    if (kind == RewardKind::Fashion) return showFashion(code);

    const auto* currency = std::ranges::find(kCurrencies, kind, &Currency::kind);
    // A kind that is not in the table leaves `currency` at the end, where it must not be read; the
    // uses below check this flag first.
    const bool isCurrency = currency != std::end(kCurrencies);
    const bool isVip = kind == RewardKind::Vip;
    // A currency takes its item code from the table, and a VIP reward builds one from the amount:
    // 3 gives "M191003". Other kinds use the caller's code.
    if (!showGoods(isCurrency ? currency->item : isVip ? fmt::format("M1910{:02}", amount) : code)) return;
    // Stamina has no name key and keeps the name that `showGoods` has set.
    if (isCurrency && currency->nameKey) name_->setText(tr(currency->nameKey));
    // Replaces the quality colour for all kinds but items and cards, so it has to follow
    // `showGoods`.
    if (kind != RewardKind::Item && kind != RewardKind::Card) name_->setColor(kCurrencyName);
    // For a VIP reward the amount has already gone into the code and is not shown as a count.
    showCount(isVip ? std::string() : UITools::FormatNumber(amount));
}

void RewardItem::showFashion(const std::string& code) {
    const auto pieces = StringUtil::split(code, "_");
    // The code must have exactly two parts around one underscore, and the second is the id: "a_12"
    // looks up 12. Anything else leaves the slot unchanged.
    const auto* fashion =
        pieces.size() == 2 ? FashionsLib::getFashionsDescByID(StringUtil::strToInt(pieces[1])) : nullptr;
    if (!fashion) return;
    const auto show = [](ui::ImageView& view, const std::string& picture, Size size, float lift) {
        view.setPicture(picture);
        view.setSize(size);
        view.setPosition(kSlotSize.centre() + Vec2{0, lift});
    };
    // The slot's background and quality frame are reused for the fashion's picture and its name,
    // which is a picture too. The lift counts from the slot's centre at y 60, so 65 puts the
    // picture's middle at 125.
    show(*background_, fashion->icon, {118, 84}, 65);
    show(*qualityFrame_, fashion->name, {130, 36}, 10);
}

bool BackPackerItem::init() {
    constexpr Size kSize{90, 80};
    setName("BackPackerItem");
    setSize(kSize);
    setTouchable(true);
    addPicture(this, "beibao-bk002.png", kSize.centre());
    qualityFrame_ = addPicture(this, {}, kSize.centre());
    icon_ = addPicture(this, {}, kSize.centre());
    icon_->setName("GoodsImage");
    icon_->setTouchable(true);
    for (ui::ImageView* view : {qualityFrame_.get(), icon_.get()}) view->setSize({70, 70});
    countPlate_ = addChildAt(ui::ImageView::create("beibao-bk005.png", {20, 15}), {64, 20});
    countPlate_->setVisible(false);
    count_ = addLabel(this, {1, 0.5f}, {75, 20});
    lock_ = addPicture(this, "beibao-tb001.png", kSize.centre(), kTopZ);
    return true;
}

void BackPackerItem::SetIndex(const std::string& code, int count) {
    // The code must be known to the item table as well as to `goodsLook`, because the stack limit
    // is read from the table.
    const ItemDesc* item = ItemLib::getItemDesc(code);
    const auto look = item ? goodsLook(code) : std::nullopt;
    if (!look) return;
    code_ = code;
    icon_->setPicture(look->icon);
    qualityFrame_->setPicture(qualityFrame(look->quality));
    // Goes by the item's stack limit and not by the count, so a stackable item shows even a count
    // of 1.
    countPlate_->setVisible(item->stackNum != 1);
    count_->setText(item->stackNum != 1 ? std::to_string(count) : std::string());
}

void BackPackerItem::SetIndex(int index, const ItemList& items) {
    // The index is kept even when it lies outside the list; the cell then goes on showing what it
    // showed before.
    index_ = index;
    if (index >= 0 && index < std::ssize(items)) SetIndex(items[index]->itemId, items[index]->count);
}

void BackPackerItem::SetCallBack(const ui::TapHandler& handler) {
    // The cell and its icon are both touchable, so both get the handler.
    icon_->onTap(handler);
    onTap(handler);
}

}  // namespace kx
