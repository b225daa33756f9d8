/*
 * Lists the bag's composable materials in pages of twenty, shows what the tapped one turns into,
 * and asks the server for one composition or for as many as possible. `makeData` collects the ids,
 * from which `fillPage` draws a page; a tap leads to `setCompShow`, which stores the selection
 * that the counts and both buttons read. The reply refreshes only the counts, while the grid is
 * rebuilt on "packItemChange".
 */
#include "ui/growth/compose/SkillCombine.h"

#include <fmt/format.h>

#include "core/app/KASound.h"
#include "core/net/KAAction.h"
#include "core/player/BackpackManager.h"
#include "core/player/RoleProfile.h"
#include "data/ItemTables.h"
#include "data/TextManager.h"
#include "ui/kit/CTableView.h"
#include "ui/kit/Indicators.h"
#include "ui/kit/ItemIcon.h"
#include "ui/kit/WeakTips.h"

namespace kx {
namespace {

constexpr int kColumns = 5;
constexpr int kSlotsPerPage = 20;
constexpr Size kPageSize{445, 350};
constexpr int kPagesPriority = -202;
constexpr int kNotEnoughMaterials = 1016;
constexpr int kNotEnoughGold = 1024;

Color enoughColor(bool enough) {
    return enough ? Color{0, 255, 0} : Color{255, 0, 0};
}

int ownedOf(const ItemDesc& material) {
    return BackpackManager::getInstance().getItemNumber(material.id);
}

}  // namespace

// A null row is accepted and counts as not composable. The target needs a row of its own, because
// its name and picture are shown beside the material.
bool isComposable(const ItemDesc* material) {
    return material && material->compositeNum > 0 && ItemLib::getItemDesc(material->compositeTarget);
}

int batchCost(const ItemDesc& material, int owned, int gold) {
    if (material.compositeCost <= 0 || material.compositeNum <= 0) return 0;
    // With a cost of 100, 3 needed, 10 owned and 250 gold, this is min(2, 3) = 2, so 200 gold.
    // With only 2 owned it is 0, which the next line raises to 1, so 100 gold. The early return
    // above keeps both divisors positive.
    const int times = std::min(gold / material.compositeCost, owned / material.compositeNum);
    return std::max(times, 1) * material.compositeCost;
}

SkillCombine::SkillCombine() = default;
SkillCombine::~SkillCombine() = default;

bool SkillCombine::init() {
    if (!UITemplat::init() || !loadContent("SkillCombineLayer.json") || !addBag()) return false;
    if (Node* place = content()->find("indicate")) place->addChild(UpdateIndicate::create())->setRotate(true);
    content()->onTap("btnCombine", [this] { onClick(Times::Once); });
    content()->onTap("btnOneKeyCombine", [this] { onClick(Times::AsManyAsPossible); });
    // Comes after `addBag`, which creates the pages and dots that this call fills.
    makeData();
    return true;
}

void SkillCombine::onEnter() {
    UITemplat::onEnter();
    observeOnStage("Composite", [this](const ResponseData& reply) { onMessageCallback(reply); });
    observeOnStage("packItemChange", [this] { makeData(); });
}

bool SkillCombine::addBag() {
    ui::Layout* bag = UITools::addLayout(this, "BackPackLayer.json", TouchPriority::kWindowContent);
    Node* board = bag ? bag->find("ImageView_1875") : nullptr;
    if (!board) return false;
    for (const char* unused : {"Label_69327", "Label_69328", "Label_40202", "RangeBtn", "ImageView_2258"})
        bag->hide(unused);
    bag->setText("lbBagHint", tr("compose.hint"));

    const auto fill = [this](ui::TableCell* page, int index) { fillPage(*page, index); };
    // The page count is read through a callback, so a later `reload` sees the new value without
    // the table being built again.
    pages_ = board->addChildAt(CTableView::create({kPageSize, [this] { return pageCount_; }, fill}, kPageSize),
                               {-kPageSize.width / 2, -163});
    pages_->setIsPage(true);
    pages_->setTouchPriority(kPagesPriority);

    dots_ = board->addChildAt(PagePoint::create(), {0, -195});
    pages_->setNewDelegate([this](int page) { dots_->SetCurValue(page); });
    return true;
}

void SkillCombine::makeData() {
    composable_.clear();
    for (const auto& item : BackpackManager::getInstance().getAllItem()) {
        if (isComposable(item->getItemDesc())) composable_.push_back(item->itemId);
    }
    // Only the materials fill the pages: the rest of the bag would add pages of empty frames.
    pageCount_ = std::max(1, (static_cast<int>(composable_.size()) + kSlotsPerPage - 1) / kSlotsPerPage);
    // The count has to be set before the reload, which asks for it. 41 materials make 3 pages, 20
    // make 1, and an empty list still makes 1 page of empty frames.
    pages_->reload();
    dots_->SetMaxValue(pageCount_);
    // If the last page has gone, the dot steps back to the new last one: page 2 of 3 becomes page
    // 1 when two pages are left.
    dots_->SetCurValue(std::min(dots_->current(), pageCount_ - 1));
}

void SkillCombine::fillPage(Node& page, int index) {
    for (int slot = 0; slot < kSlotsPerPage; ++slot) {
        // Slots run left to right, then down. Slot 7 is column 2 of row 1, which gives x = 44.5 +
        // 178 = 222.5 and y = 308 - 88 = 220.
        const Vec2 place{44.5 + 89 * (slot % kColumns), 308 - 88 * (slot / kColumns)};
        const int entry = index * kSlotsPerPage + slot;
        if (entry >= std::ssize(composable_)) {
            page.addChildAt(ui::ImageView::create("beibao-bk002.png"), place);
            continue;
        }
        const std::string& id = composable_[entry];
        ItemIcon* icon = page.addChildAt(ItemIcon::create(), place);
        icon->setName(id);
        icon->setAnchor(kCentre);
        icon->SetIndex(BackpackManager::getInstance().getItem(id));
        icon->SetVisibleInfo(false);
        // The id is captured by copy, so the handler does not depend on `composable_`, which
        // `makeData` clears.
        icon->SetCallBack([this, id] { setCompShow(id); });
    }
}

void SkillCombine::setCompShow(const std::string& id) {
    const ItemDesc* material = id.starts_with('M') ? ItemLib::getItemDesc(id) : nullptr;
    if (!isComposable(material)) return;
    // This points at the material's description and not at its entry in the bag, so the selection
    // stays when the material is used up, and the counts are looked up anew each time.
    selected_ = material;
    showGoods(id, "forebg", "foreitem", "Label_3322_4");
    showGoods(material->compositeTarget, "afterbg", "foritem", "Label_3322_4_0");
    content()->show("img_number");
    showCounts();
}

void SkillCombine::showGoods(const std::string& id, std::string_view frame, std::string_view icon,
                             std::string_view name) {
    // An id without a look gets a default one, so that the picture and name of the previous choice
    // are replaced in any case.
    const GoodsLook look = goodsLook(id).value_or(GoodsLook());
    content()->setPicture(frame, qualityFrame(look.quality));
    content()->setPicture(icon, look.icon);
    content()->setText(name, look.name, UITools::GetColor(look.quality));
}

void SkillCombine::showCounts() {
    // Needs a selection; callers check or set `selected_` first.
    const int owned = ownedOf(*selected_);
    const int gold = currentRole().gold;
    // One colour serves both prices. The batch price exceeds the single price only when the gold
    // covers it: with 250 gold and a cost of 100, the batch costs 200. If nothing can be composed,
    // both show the single price.
    const Color goldColor = enoughColor(gold >= selected_->compositeCost);
    content()->setText("forenumber", fmt::format("{}/{}", owned, selected_->compositeNum),
                       enoughColor(owned >= selected_->compositeNum));
    content()->setText("lbGoldNum", UITools::FormatNumber(selected_->compositeCost), goldColor);
    content()->setText("lbFuncNum", UITools::FormatNumber(batchCost(*selected_, owned, gold)), goldColor);
}

void SkillCombine::onClick(Times times) {
    // Gold is tested first, so someone short of both sees the gold prompt. With nothing selected
    // this test is skipped, and the next one reports missing materials.
    if (selected_ && currentRole().gold < selected_->compositeCost)
        return WeakTipEnum::showPromptWithRetCode(kNotEnoughGold);
    if (!selected_ || ownedOf(*selected_) < selected_->compositeNum)
        return WeakTipEnum::showPromptWithRetCode(kNotEnoughMaterials);
    KASound::PlayOtherBtnSound();
    KAAction::SendItemComposite(selected_->id, static_cast<int>(times));
}

void SkillCombine::onMessageCallback(const ResponseData& reply) {
    if (reply.ok()) {
        WeakTipEnum::showPromptWithRetCode(ResultCode::kSuccess);
        postNotification("upDateBackPacker");
    }
    // Counts are redrawn after a failed request too, so they match the present bag and gold
    // whatever the outcome.
    if (selected_) showCounts();
}

bool SkillCombineScene::init() {
    // The backdrop is added before the window so that it lies behind it.
    addChild(ui::loadSceneFile("pics/scene/SkillCombineScene.json"));
    return addChild(SkillCombine::create()) != nullptr;
}

}  // namespace kx
