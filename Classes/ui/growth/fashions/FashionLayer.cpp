/*
 * Lists the fashions and previews the selected one, whose id in selected_ drives both tables, the
 * texts, the figure and the buttons. makeView builds the tables from pattern rows in the layout,
 * addButtons adds what select later shows or hides by name, and select then fills the window, so
 * init needs that order. A tap on a row changes only this window; wearing is a request to the
 * server, and the list is reloaded when "changeFashion" arrives.
 */
#include "ui/growth/fashions/FashionLayer.h"

#include <fmt/format.h>

#include "core/net/KAAction.h"
#include "core/player/RoleProfile.h"
#include "data/GrowthTables.h"
#include "data/TextManager.h"
#include "ui/growth/fashions/AllFashionsLayer.h"
#include "ui/growth/fashions/FashionView.h"
#include "ui/kit/CTableView.h"
#include "ui/kit/KAButton.h"
#include "ui/kit/RichLabel.h"
#include "ui/kit/hud/Modules.h"

namespace kx {
namespace {

constexpr int kListTag = 998;
constexpr int kBonusesTag = 999;
constexpr int kTablePriority = -202;
constexpr int kSummaryZ = 99;

bool owns(int id) {
    return std::ranges::count(currentRole().fashions, id) > 0;
}

/// What keeps the role from wearing it, or else whether it is owned.
std::string stateText(const FashionsDescribe& fashion) {
    // The first hurdle wins, so an owned fashion whose level is too high for the role still shows
    // the level text. An empty text means that only ownership is lacking.
    const RoleProfile& role = currentRole();
    if (role.vipLevel < fashion.vip) return tr("feshionsUi.feshionsUi_2", {{"num", fashion.vip}});
    if (role.level() < fashion.level) return tr("feshionsUi.feshionsUi_3", {{"num", fashion.level}});
    return owns(fashion.id) ? tr("feshionsUi.feshionsUi_1") : "";
}

/// Centred on `place`.
ui::TableView* addTable(Node& place, int tag, Size view, ui::TableSource source) {
    auto* table = place.addChild(CTableView::create(std::move(source), view, ui::Axis::Vertical));
    table->setTag(tag);
    table->setPosition({-view.width / 2, -view.height / 2});
    table->setTouchPriority(kTablePriority);
    return table;
}

void addCopy(ui::TableCell& cell, ui::Widget& pattern) {
    cell.addChild(pattern.clone())->setVisible(true);
}

void showRichText(Node* place, const std::string& text) {
    constexpr int kFontSize = 18;
    constexpr int kWidth = 210;
    if (!place) return;
    // Clears the earlier text, since each selection adds a new label.
    place->removeAllChildren();
    place->addChild(RichLabel::getRichLabel(text, 0xFFFFFF, kFontSize, RichLabel::kPlain, kWidth));
}

}  // namespace

bool FashionLayer::init() {
    // Set before the tables exist, as their fill callbacks read it.
    selected_ = currentRole().fashionId;
    if (!UITemplat::init() || !loadContent("FashionLayer.json", TouchPriority::kWindowFrame) || !makeView())
        return false;
    addButtons();
    select(selected_);
    return true;
}

void FashionLayer::onEnter() {
    UITemplat::onEnter();
    // The sync has dressed the role by the time the reply arrives; the list marks what is worn now.
    observeOnStage("changeFashion", [this] { list_->reload(); });
}

bool FashionLayer::makeView() {
    ui::Widget* listPlace = content()->find("Image_tableViewBg");
    ui::Widget* bonusPlace = content()->find("Image_shuxingBg");
    ui::Widget* fashionRow = content()->find("fashion_row");
    ui::Widget* bonusRow = content()->find("bonus_row");
    // All four are needed; a missing one makes init fail before a table is built.
    if (!listPlace || !bonusPlace || !fashionRow || !bonusRow) return false;

    // The row index serves as the id and the row count is the number of fashions, so ids have to
    // run from 0 without gaps for each fashion to get a row. The callbacks hold the pattern by
    // plain pointer, so it must live as long as the list creates cells.
    list_ = addTable(*listPlace, kListTag, {226, 390},
                     {fashionRow->size(), [] { return static_cast<int>(FashionsLib::fashionsDescDic.size()); },
                      [this](ui::TableCell* cell, int id) { fillFashionRow(cell, id); },
                      [fashionRow](ui::TableCell* cell) { addCopy(*cell, *fashionRow); }});
    list_->onCellTapped([this](ui::TableCell* cell) { select(cell->index()); });
    bonuses_ = addTable(*bonusPlace, kBonusesTag, {200, 220},
                        {bonusRow->size(), [] { return static_cast<int>(kFashionBonuses.size()); },
                         [this](ui::TableCell* cell, int index) { fillBonusRow(cell, index); },
                         [bonusRow](ui::TableCell* cell) { addCopy(*cell, *bonusRow); }});
    return true;
}

void FashionLayer::addButtons() {
    constexpr Vec2 kPlace{0, -199};
    ui::Widget* right = content()->find("Image_rightBg");
    // Shares its place with btn_buyVip below; select leaves at most one of the two visible.
    addButton(right, "btn_fashionUsed", "shiyongwaiguan_wb001.png", KAButtonType::Gold, kPlace,
              [this] { KAAction::changeFashion(selected_); });
    addButton(right, "btn_buyVip", "shengjivip_bwb001.png", KAButtonType::Gold, kPlace, [this] {
        removeFromParent();
        openModule(Module::Recharge);
        postNotification("closeTip");
    });
    addButton(content()->find("Image_leftBg"), "btn_fashionAll", "shizhuangzongshuxing_wb001.png", KAButtonType::Plain,
              kPlace, [this] { addChild(AllFashionsLayer::create(), kSummaryZ); });
}

void FashionLayer::fillFashionRow(ui::TableCell* cell, int id) {
    const FashionsDescribe* fashion = FashionsLib::getFashionsDescByID(id);
    // An id without a fashion leaves a blank row.
    cell->show("fashion_row", fashion != nullptr);
    if (!fashion) return;
    // The backdrop marks the selected fashion and row_worn the one being worn, which can be two
    // different rows.
    cell->setPicture("row_bg", id == selected_ ? "shizhuang_dt003_p.png" : "shizhuang_dt003.png");
    cell->setPicture("row_icon", fashion->icon);
    cell->setPicture("row_name", fashion->name);
    cell->setText("row_state", stateText(*fashion));
    cell->show("row_worn", id == currentRole().fashionId);
}

void FashionLayer::fillBonusRow(ui::TableCell* cell, int index) {
    // The texts count from 1 and the array from 0: index 0 is named by feshionAttr_1.
    cell->setText("bonus_name", tr(fmt::format("feshionsUi.feshionAttr_{}", index + 1)));
    if (const FashionsDescribe* fashion = FashionsLib::getFashionsDescByID(selected_)) {
        cell->setText("bonus_value", fmt::format("+ {}", fashion->prop.*kFashionBonuses[index]),
                      UITools::GetColor(fashion->color));
    }
}

void FashionLayer::select(int id) {
    const FashionsDescribe* fashion = FashionsLib::getFashionsDescByID(id);
    // Ownership alone picks the button; the role's level and VIP level only change the row's text.
    // An unknown id hides both buttons and leaves the earlier selection and preview.
    content()->show("btn_fashionUsed", fashion && owns(id));
    content()->show("btn_buyVip", fashion && !owns(id));
    if (!fashion) return;
    // Has to come before the reloads, since the rows of both tables are filled from it.
    selected_ = id;
    list_->reload();
    bonuses_->reload();
    content()->setPicture("title_name", fashion->name);
    for (const char* text : {"name", "desc"}) {
        showRichText(content()->find(fmt::format("text_{}", text)),
                     tr(fmt::format("feshionsDesc.feshionsDesc_{}.{}", id, text)));
    }
    showFightValue(content()->find("fight_value"), fashion->prop.getFightValue());
    showDressedRole(content()->find("figure"), id);
}

}  // namespace kx
