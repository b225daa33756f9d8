/*
 * Lists the account's roles in a table with one extra row for making a new role, and shows a
 * portrait of the selected role's hero. Both init and a tapped row end in showPortrait, which
 * swaps the old portrait for the new only if the hero differs. The index selected_ ties the parts
 * together: fillCell reads it to highlight a row, and the start button reads it when tapped. hero_
 * tells whether corners_ and body_ belong to a portrait now on show.
 */
#include "ui/kit/login/RoleListPanel.h"

#include <fmt/format.h>

#include "core/app/KASound.h"
#include "data/LevelTables.h"
#include "data/TextManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "ui/kit/UITools.h"
#include "ui/kit/login/HeroLook.h"

namespace kx {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr Size kTableSize{301, 485};
constexpr Size kCellSize{301, 115};
constexpr float kTableInset = 311;
constexpr int kTablePriority = -202;

enum Depth { kParticles = 1, kBody, kLight, kCorners, kTable = 10 };

}  // namespace

RoleListPanel::RoleListPanel(std::vector<SobjRole> roles, Handlers handlers)
    : roles_(std::move(roles)), handlers_(std::move(handlers)) {}

bool RoleListPanel::init() {
    ui::Layout* layout = addChild(UITools::loadLayout("RoleListLayer.json"));
    cellTemplate_ = layout ? layout->find("role") : nullptr;
    if (!cellTemplate_) return false;
    // The size must be set before the table, the button and the portrait, which are placed by
    // width() and height().
    setSize(visibleSize());
    addChild(spotlight(), kLight);
    addChild(driftingParticles("jueseef_03.plist"), kParticles);
    addTable();
    addLoginButton(this, "startBtn", "kaishi_wb_001.png", LoginSkin::kGoOn, {width() - 135, 50},
                   [this] { handlers_.start(roles_[selected_]); });
    addBackButton(this, "backBtn", handlers_.back);
    showPortrait(heroLookOf(roles_.front().profession));

    // Without cascading, the fade would act on the panel alone and not on its children.
    setCascadesOpacity(true);
    setOpacity(0);
    run(act::fadeIn(kFadeSeconds));
    return true;
}

void RoleListPanel::addTable() {
    // With 3 roles there are 4 rows: indices 0 to 2 are roles, and index 3 is the row that creates
    // one.
    const ui::TableSource rows{kCellSize, [this] { return static_cast<int>(roles_.size()) + 1; },
                               [this](ui::TableCell* cell, int index) { fillCell(cell, index); }};
    table_ = addChildAt(ui::TableView::create(kTableSize, rows), {width() - kTableInset, 125}, kTable);
    table_->setTouchPriority(kTablePriority);
    table_->onCellTapped([this](ui::TableCell* cell) { select(cell->index()); });
}

void RoleListPanel::fillCell(ui::TableCell* cell, int index) {
    ui::Widget* row = cell->addChild(cellTemplate_->clone());
    row->setVisible(true);
    row->setPicture(index == selected_ ? "nbutton_006_s.png" : "nbutton_006.png");
    if (index == std::ssize(roles_)) {
        row->setText("name", tr("professionDesc.professionDesc_1"));
        return;
    }
    const SobjRole& role = roles_[index];
    row->setText("name", role.name);
    if (const HeroLook* hero = heroLookOf(role.profession))
        row->setPicture("head", fmt::format("{}-dlhead.png", hero->name));
    // Level 0 gets neither tag nor text.
    if (const int level = LevelLib::getInstance()->getLevel(role.experience); level != 0) {
        row->show("levelTag");
        row->setText("level", fmt::format("Lv.{}", level));
    }
}

void RoleListPanel::select(int index) {
    KASound::PlayChooseRoleSound();
    // The extra row leaves before selected_ changes, so selected_ stays a valid index into roles_.
    if (index == std::ssize(roles_)) return handlers_.createRole();
    // The exchange stores the new index before the old row is redrawn. Going from 0 to 2, row 0 is
    // reloaded with selected_ already 2 and loses its highlight, then row 2 gains it.
    table_->reloadCell(std::exchange(selected_, index));
    table_->reloadCell(index);
    showPortrait(heroLookOf(roles_[index].profession));
}

void RoleListPanel::showPortrait(const HeroLook* hero) {
    // Looks are compared by address, so tapping the same role again does not restart the
    // animation.
    if (hero == hero_) return;
    // This must come before hero_ changes, since dismissPortrait reads hero_ to know whether there
    // is a portrait to remove.
    dismissPortrait();
    hero_ = hero;
    if (!hero) return;

    corners_ = addChild(HeroCorners::create(*hero), kCorners);
    corners_->slideIn(kFadeSeconds);

    // In the middle of what the table leaves free.
    body_ = addChildAt(heroSilhouette(*hero), {(width() - kTableInset / 2) / 2, height() / 2}, kBody);
    body_->setScale(hero->listScale);
    body_->setCascadesOpacity(true);
    body_->setOpacity(0);
    Sprite* overlay = body_->addChildAt(heroPicture(*hero), body_->size().centre());
    // The glints and the bobbing wait until the fade is over.
    body_->run(act::sequence({act::fadeIn(kFadeSeconds), act::call([body = body_.get(), overlay, hero] {
                                  overlay->addChild(heroGlints(*hero));
                                  body->run(bobbing());
                              })}));
}

void RoleListPanel::dismissPortrait() {
    // After a role with no known hero, corners_ and body_ still refer to the portrait already sent
    // away; the null hero_ keeps them from being dismissed twice.
    if (!hero_) return;
    corners_->slideOut(kFadeSeconds);
    corners_->run(act::sequence({act::delay(kFadeSeconds), act::removeSelf()}));
    // Stops a fade-in still under way, which would work against the fade-out and then start the
    // bobbing.
    body_->stopAllActions();
    body_->run(act::sequence({act::fadeTo(kFadeSeconds, 0), act::removeSelf()}));
}

}  // namespace kx
