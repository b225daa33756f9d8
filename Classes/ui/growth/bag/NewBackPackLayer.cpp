#include "ui/growth/bag/NewBackPackLayer.h"

#include "core/app/KASound.h"
#include "core/player/BackpackManager.h"
#include "ui/growth/bag/BagRules.h"
#include "ui/growth/bag/BoardLayer.h"
#include "ui/growth/bag/GrearLayer.h"
#include "ui/growth/bag/Selection.h"
#include "ui/growth/develop/DetailInfo.h"
#include "ui/kit/CTableView.h"
#include "ui/kit/GuideSteps.h"
#include "ui/kit/Indicators.h"
#include "ui/kit/ItemIcon.h"

namespace kx {
namespace {

/// The gear screen, the highlight and the pop-ups lie over each other in the order of adding.
constexpr int kUpperZ = 99;
constexpr int kPagesPriority = -202;

}  // namespace

NewBackPackLayer::NewBackPackLayer() = default;
NewBackPackLayer::~NewBackPackLayer() = default;

bool NewBackPackLayer::init() {
    if (!UITemplat::init()) return false;
    gear_ = addChild(GrearLayer::create(), kUpperZ);
    if (!gear_ || !makeBackPackView()) return false;

    for (const char* change : {"packEquipChange", "packItemChange", "equipChange"})
        observe(change, [this] { reload(page_); });
    observe("IsChangeTabItem", [this] { switchTab(BagTab::Items); });
    observe("IsChangeTabEquip", [this] { switchTab(BagTab::Equipment); });
    observe("SwitchBackPackPage", [this](int page) { reload(page); });
    observe("UseMaterial", [] { currentRole().showGainTip = false; });
    passGuideStep({8, 11, 12, 13, 20, 21, 27, 29});
    return true;
}

void NewBackPackLayer::switchGearTab(GearTab tab) {
    if (tab == GearTab::Equipment) gear_->menuEquip();
    if (tab == GearTab::MagicStones) gear_->menuMagicStone();
}

bool NewBackPackLayer::makeBackPackView() {
    addSelection(this, kUpperZ);
    Node* board = loadContent("BackPackLayer.json") ? content()->find("ImageView_1875") : nullptr;
    if (!board) return false;
    for (const char* unused : {"RangeBtn", "Label_40202", "ImageView_2258", "Label_69327", "Label_69328"})
        content()->hide(unused);

    tabs_.addTo(*board, "tab_items", "daoju_wb001", [this](BagTab tab) { menuClick(tab); });
    const auto addHint = [](Node& tab) { return addMarker(tab, {tab.width() - 6, tab.height() - 6}); };
    equipmentHint_ = addHint(tabs_.item(BagTab::Equipment));
    itemHint_ = addHint(tabs_.item(BagTab::Items));

    const auto count = [this] { return bagPageCount(static_cast<int>(entries_.size())); };
    const auto fill = [this](ui::TableCell* page, int index) { fillPage(*page, index); };
    pages_ = board->addChildAt(CTableView::create({kBagPageSize, count, fill}, kBagPageSize),
                               {-kBagPageSize.width / 2, -165});
    pages_->setIsPage(true);
    pages_->setTouchPriority(kPagesPriority);
    pages_->setNewDelegate([this](int page) { tableViewDidEndScroll(page); });
    dots_ = board->addChildAt(PagePoint::create(), {0, -206});
    reload(0);
    return true;
}

void NewBackPackLayer::makeData() {
    const BackpackManager& bag = BackpackManager::getInstance();
    if (tabs_.chosen() == BagTab::Items) {
        entries_ = bag.getAllItem();
    } else {
        const EquipList pieces = bag.getUnequipedEquip(false);
        entries_.assign(pieces.begin(), pieces.end());
    }
}

void NewBackPackLayer::reload(int page) {
    makeData();
    pages_->reload();
    page = std::clamp(page, 0, pages_->cellCount() - 1);
    pages_->scrollToCell(page);
    dots_->SetMaxValue(pages_->cellCount());
    dots_->setScale(std::min(1.0f, kBagPageSize.width / dots_->width()));
    tableViewDidEndScroll(page);
    refreshHints();
}

void NewBackPackLayer::tableViewDidEndScroll(int page) {
    page_ = page;
    dots_->SetCurValue(page);
}

void NewBackPackLayer::refreshHints() {
    const BackpackManager& bag = BackpackManager::getInstance();
    equipmentHint_->setVisible(bag.betterEquipCount != 0);
    itemHint_->setVisible(bag.betterItemCount != 0);
    if (bag.betterEquipCount == 0 && bag.betterItemCount == 0)
        postNotification("backpack", Payload::ofText("backpack_false"));
}

void NewBackPackLayer::fillPage(Node& page, int pageIndex) {
    for (int index = pageIndex * kBagSlotsPerPage; index < (pageIndex + 1) * kBagSlotsPerPage; ++index) {
        const Vec2 centre = bagSlotCentre(index);
        if (index >= std::ssize(entries_)) {
            page.addChildAt(ui::ImageView::create("beibao-bk002.png"), centre);
            continue;
        }
        const ItemStruct* entry = entries_[index];
        ItemIcon* slot = page.addChildAt(ItemIcon::create(), centre);
        slot->setName(entry->itemId);
        slot->setTag(index);
        slot->setAnchor(kCentre);
        slot->SetVisibleInfo(false);
        slot->SetIndex(entry);
        slot->SetCallBack([this, slot] { OnClick(*slot); });
        if (entry->isBetter || entry->canEvolve) addMarker(page, centre + kSlotCorner);
    }
}

void NewBackPackLayer::OnClick(const ItemIcon& slot) {
    if (slot.tag() / kBagSlotsPerPage != page_) return;
    KASound::PlayOtherBtnSound();
    if (slot.code().starts_with('E')) {
        hideSelection(this);
        DetailInfo::open(this, kUpperZ, GrowableKind::Equip, slot.value(), DetailMode::Main);
    } else {
        showSelection(this, *slot.icon());
        addChild(BoardLayer::create(), kUpperZ)->SetItemInfo(BoardKind::Item, slot.code());
    }
}

void NewBackPackLayer::menuClick(BagTab tab) {
    switchTab(tab);
    if (tab == BagTab::Items) passGuideStep({12});
}

void NewBackPackLayer::switchTab(BagTab tab) {
    tabs_.choose(tab);
    reload(0);
}

}  // namespace kx
