/*
 * Adds up the bonuses and fight values of the role's fashions once, when the layer is made, and
 * shows them with a paged strip of icons. init gathers the icons before it calls addIconPages,
 * which takes the page count from them; the table then has fillPage fill its pages. Nothing is
 * summed again later, so a fashion gained while the layer is open does not appear.
 */
#include "ui/growth/fashions/AllFashionsLayer.h"

#include <fmt/format.h>

#include "core/player/RoleProfile.h"
#include "data/GrowthTables.h"
#include "ui/growth/fashions/FashionView.h"
#include "ui/kit/CTableView.h"
#include "ui/kit/Indicators.h"
#include "ui/kit/UITools.h"

namespace kx {
namespace {

constexpr int kCurtainPriority = -229;
constexpr int kPagesPriority = kCurtainPriority - 1;
constexpr int kButtonPriority = -292;

constexpr int kIconsPerPage = 4;
constexpr float kIconPitch = 130;
constexpr Size kPageSize{535, 100};
constexpr int kSumColor = 1;

}  // namespace

bool AllFashionsLayer::init() {
    setTouchPriority(kCurtainPriority);
    setTouchEnabled(true);
    ui::Layout* root = UITools::addLayout(this, "AllFashionsLayer.json", kButtonPriority);
    if (!root) return false;

    PropertyStruct sums;
    int fightValue = 0;
    for (const int id : currentRole().fashions) {
        const FashionsDescribe* fashion = FashionsLib::getFashionsDescByID(id);
        // Ids without a table entry are left out of the sums and the icons alike.
        if (!fashion) continue;
        sums += fashion->prop;
        fightValue += fashion->prop.getFightValue();
        icons_.push_back(fashion->icon);
    }

    root->onTap("Button_close", [this] { removeFromParent(); });
    for (size_t i = 0; i < kFashionBonuses.size(); ++i) {
        // Label_0 to Label_8 must stand in the order of kFashionBonuses.
        root->setText(fmt::format("Label_{}", i), fmt::format("+ {}", sums.*kFashionBonuses[i]),
                      UITools::GetColor(kSumColor));
    }
    showFightValue(root->find("fight_value"), fightValue);
    showDressedRole(root->find("figure"), currentRole().fashionId);
    if (ui::Widget* place = root->find("Image_tableBg")) addIconPages(*place);
    return true;
}

void AllFashionsLayer::addIconPages(Node& place) {
    // Rounds up, so 5 icons give 2 pages; with no icons there is still one empty page.
    const int pageCount = std::max(1, (static_cast<int>(icons_.size()) + kIconsPerPage - 1) / kIconsPerPage);
    PagePoint* dots = place.addChild(PagePoint::create());
    dots->setPosition({0, -80});
    dots->SetMaxValue(pageCount);
    dots->SetCurValue(0);

    // The table keeps these callbacks after this method has returned, so the count is captured by
    // value.
    CTableView* pages = place.addChild(CTableView::create(
        {kPageSize, [pageCount] { return pageCount; }, [this](ui::TableCell* page, int i) { fillPage(*page, i); }},
        kPageSize));
    pages->setPosition({-kPageSize.width / 2, -kPageSize.height / 2});
    pages->setIsPage(true);
    pages->setTouchPriority(kPagesPriority);
    pages->setNewDelegate([dots](int page) { dots->SetCurValue(page); });
}

void AllFashionsLayer::fillPage(Node& page, int index) const {
    constexpr float kMiddleSlot = (kIconsPerPage - 1) / 2.0f;
    const int first = index * kIconsPerPage;
    for (int slot = 0; slot < kIconsPerPage && first + slot < std::ssize(icons_); ++slot) {
        // Centres the four slots on the page: their middles lie at 72.5, 202.5, 332.5 and 462.5 of
        // 535.
        const float x = kPageSize.width / 2 + (static_cast<float>(slot) - kMiddleSlot) * kIconPitch;
        page.addChild(ui::ImageView::create(icons_[first + slot]))->setPosition({x, kPageSize.height / 2});
    }
}

}  // namespace kx
