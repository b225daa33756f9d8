/*
 * Runs the tabbed backpack window. createPage switches tabs: it stores the tab, sets its picture,
 * clears what the previous tab added and builds the new content, after which notifications refresh
 * the money or the slot grid. The grid is not edited in place but rebuilt on a refresh, and update
 * compares its current page with gridPage_ to move the lit dot and play the turning sound.
 * pageContent_, grid_ and dots_ hold the nodes that have to go at the next change of tab.
 */
#include "ui/growth/bag/BackPackLayer.h"

#include <fmt/format.h>

#include "core/app/KASound.h"
#include "core/net/ResponseData.h"
#include "core/player/RoleProfile.h"
#include "core/player/TaskManager.h"
#include "data/LevelTables.h"
#include "data/TextManager.h"
#include "engine/base/Log.h"
#include "ui/growth/bag/BackPackPageView.h"
#include "ui/growth/bag/BagRules.h"
#include "ui/growth/bag/GrearLayer.h"
#include "ui/growth/bag/Selection.h"
#include "ui/growth/compose/SkillCombine.h"
#include "ui/kit/Indicators.h"
#include "world/combat/FighterInfo.h"
#include "world/render/RoleShow.h"

namespace kx {
namespace {

constexpr int kPageZ = 10;
constexpr int kSelectionZ = 101;

struct PageTitle {
    BackPackTab page;
    int layerId;
    const char* picture;
};

// createPage looks a tab up here; a tab without a row would keep the former layer id and picture.
constexpr PageTitle kTitles[]{
    {BackPackTab::Bag, LayerId::Backpack, "beibao-wb.png"},
    {BackPackTab::Composition, LayerId::Composition, "hecheng-wb001.png"},
    {BackPackTab::Attributes, LayerId::Attributes, "shuxing-wb.png"},
    {BackPackTab::Physique, LayerId::Physique, "tipo-wb.png"},
};

// Pairs a label of the layout with the stat it shows, so another stat needs just a row here. The
// label names do not settle the meaning: lbStrength shows maxMp, and lbNoHurt shows mpRecover.
constexpr std::pair<const char*, int PropertyStruct::*> kStatLabels[]{
    {"lbLife", &PropertyStruct::blood},      {"lbStrength", &PropertyStruct::maxMp},
    {"lbAtrack", &PropertyStruct::attack},   {"lbItemProtect", &PropertyStruct::defense},
    {"lbHits", &PropertyStruct::storm_hit},  {"lbtough", &PropertyStruct::toughness},
    {"lbHitted", &PropertyStruct::shooting}, {"lbdodge", &PropertyStruct::dodge},
    {"lbProtect", &PropertyStruct::sunder},  {"lbNoHurt", &PropertyStruct::mpRecover},
};

void showExperience(ui::Layout& layout, const RoleProfile& role) {
    const LevelLib& levels = *LevelLib::getInstance();
    const int start = levels.getMinExp(role.level());
    const int end = levels.getMaxExp(role.level());
    const int span = end == -1 ? start : end - start;
    // Progress counts from the start of the level: for a level from 100 to 300 and a total of 150,
    // the bar stands at 25 percent and the text reads 50/200.
    const int gathered = role.exp - start;
    // The check on the span avoids a division by zero; the bar is then empty.
    layout.setPercent("loadExp", span > 0 ? 100.0f * static_cast<float>(gathered) / static_cast<float>(span) : 0);
    layout.setText("lbExp", fmt::format("{}/{}", gathered, span));
}

void RefreshAtrribute(ui::Layout& layout) {
    const RoleProfile& role = currentRole();
    // The stats are read from a fighter built from the role, while name, level and rank come from
    // the role itself.
    const FighterInfo* fighter = FighterInfo::createWithRole(role);
    logLine("Role fight value %d", fighter->getFightValue());
    layout.setText("lbName", role.roleName);
    layout.setText("lbPrefession", tr(fmt::format("professionName.P{}", role.profession)));
    layout.setNumber("lbLevel", role.level());
    layout.setNumber("lbRanker", role.roleRank);
    showExperience(layout, role);
    for (const auto& [label, stat] : kStatLabels) layout.setNumber(label, fighter->prop.*stat);
}

}  // namespace

BackPackLayer::BackPackLayer() = default;
BackPackLayer::~BackPackLayer() = default;

bool BackPackLayer::init() {
    if (!UITemplat::init() || !loadContent("BackPackLayer.json")) return false;
    content()->hide("lbBagHint");
    addSelection(this, kSelectionZ);
    scheduleUpdate();
    return true;
}

void BackPackLayer::onEnter() {
    UITemplat::onEnter();
    observeOnStage("coinChange", [this] { RefreshMoney(); });
    observeOnStage("SellMaterial", [this](const ResponseData& reply) { NetWorkCallBack(reply); });
    observeOnStage("upDateBackPacker", [this] { RefreshBackPack(); });
    observeOnStage("SwitchBackPackPage", [this](int page) {
        if (!grid_) return;
        // The page is turned first, because RefreshBackPack takes the page to restore from the
        // grid that it replaces.
        grid_->SetCurPage(page);
        RefreshBackPack();
    });
    KASound::playOpenSurface();
}

void BackPackLayer::createPage(BackPackTab page) {
    page_ = page;
    if (const auto* title = std::ranges::find(kTitles, page, &PageTitle::page); title != std::end(kTitles)) {
        layerId_ = title->layerId;
        content()->setPicture("ImageView_764_0", title->picture);
    }
    RefreshMoney();
    // The members are emptied as their nodes go, so a tab that builds no grid or dots, or whose
    // layout fails to load, leaves no old node behind for update or RefreshBackPack to work on.
    removeChild(std::exchange(pageContent_, {}));
    content()->removeChild(std::exchange(grid_, {}));
    content()->removeChild(std::exchange(dots_, {}));
    content()->show("ImageView_1875", page != BackPackTab::Attributes && page != BackPackTab::Physique);

    if (page == BackPackTab::Attributes) showAttributes();
    if (page == BackPackTab::Physique) showPhysique();
    if (page == BackPackTab::Composition) showComposition();
    refreshTitle();
}

void BackPackLayer::showAttributes() {
    GrearLayer* gear = addChild(GrearLayer::create(), kPageZ);
    if (!gear) return;
    // Stored before the layout is loaded, so that the next createPage removes the gear screen even
    // if the layout is lacking.
    pageContent_ = gear;
    gear->setIsATT(true);
    if (ui::Layout* layout = gear->uiLayer()->addChild(UITools::loadLayout("AttributeLayer.json")))
        RefreshAtrribute(*layout);
}

/// Only to be looked at: nothing in the game trains a body part.
void BackPackLayer::showPhysique() {
    TaskManager::getInstance().checkTaskAndUpdate("bodyLayer");
    ui::Layout* layout = UITools::addLayout(this, "BodyLayer.json", TouchPriority::kWindowContent, kPageZ);
    if (!layout) return;
    // The layout's parent is kept rather than the layout, because createPage hands pageContent_ to
    // removeChild of this layer.
    pageContent_ = layout->parent();
    const RoleProfile& role = currentRole();
    if (Node* stand = layout->find("ImageView_2536"))
        stand->addChild(RoleShow::getRoleShow(role.profession, role.fashionId));
    for (int part = 0; part < RoleProfile::kBodyPartCount; ++part) {
        // A part without an entry counts as level 0, so its label is still filled.
        const auto trained = role.bodyPartLevels.find(part);
        layout->setText(
            fmt::format("BodyLevel_{}", part),
            fmt::format("{}{}", tr("bagDesc.bagDesc_1"), trained == role.bodyPartLevels.end() ? 0 : trained->second));
    }
}

void BackPackLayer::showComposition() {
    pageContent_ = addChild(SkillCombine::create(), -1);
    // Builds the grid, which has to exist before the dots can ask it for its number of pages.
    RefreshBackPack();
    dots_ = content()->addChildAt(PagePoint::create(), {676, 55});
    dots_->SetMaxValue(grid_->GetMaxPageNumber());
    dots_->SetCurValue(0);
}

void BackPackLayer::RefreshMoney() {
    content()->setText("Label_2316_1", UITools::FormatNumber(currentRole().gold));
    content()->setText("Label_2316_1_0", UITools::FormatNumber(currentRole().diamonds));
}

void BackPackLayer::RefreshBackPack() {
    // The notifications can arrive on any tab, and the attributes and the physique have no grid to
    // rebuild.
    if (page_ != BackPackTab::Bag && page_ != BackPackTab::Composition) return;
    // Read before the old grid goes, so that a refresh keeps the player on the same page; a first
    // grid starts on page 0.
    const int shown = grid_ ? grid_->GetCurIndex() : 0;
    content()->removeChild(grid_);
    grid_ = content()->addChildAt(BackPackPageView::create(), {453.5f, 85});
    if (page_ == BackPackTab::Composition) {
        // One full page of icons without an item. On the Bag tab no slot is pushed at all.
        for (int i = 0; i < kBagSlotsPerPage; ++i) {
            ItemIcon* slot = ItemIcon::create();
            slot->setLayoutSize({80, 80});
            grid_->Push_backBackPackerItem(slot);
        }
        content()->hide("Label_69327");
        content()->hide("Label_69328");
    }
    // startDraw places only slots that were pushed before, so it has to follow the loop.
    grid_->startDraw(shown);
    grid_->SetCurPage(shown);
}

void BackPackLayer::NetWorkCallBack(const ResponseData& reply) {
    // The money is shown anew even after a failed reply; the grid is rebuilt only after a good
    // one.
    RefreshMoney();
    if (reply.ok()) RefreshBackPack();
}

void BackPackLayer::update(float /*elapsedSeconds*/) {
    // Comparing on each update catches a swipe as well as a turn by SetCurPage, and plays the
    // sound once per change.
    if (grid_ && grid_->GetCurIndex() != gridPage_) {
        gridPage_ = grid_->GetCurIndex();
        if (dots_) dots_->SetCurValue(gridPage_);
        KASound::playturnPage();
    }
    const UITools& shared = UITools::ShareUITools();
    const bool onBag = page_ == BackPackTab::Bag;
    content()->enable("RangeBtn", onBag && shared.sortReady);
    content()->show("ImageView_2258", onBag && shared.sortReady);
    content()->show("Label_40202", onBag && !shared.sortReady);
    // The cast drops fractions: at 12.7 seconds, 12 are taken off the full cool-down.
    if (onBag && !shared.sortReady)
        content()->setNumber("Label_40202",
                             UITools::kSortCoolDownSeconds - static_cast<int>(shared.sortCoolDownSeconds));
}

}  // namespace kx
