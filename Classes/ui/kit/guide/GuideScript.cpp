/*
 * Holds the guides as a table of steps, each built by a small helper that knows how to name its
 * control. The targets are functions, asked by NewguideLayer when a step begins, so they see the
 * bag and the cards as they are then. Some of them also post notifications that turn the bag to
 * the right tab and page. The table is built on the first findGuide() and never changes
 * afterwards.
 */
#include "ui/kit/guide/GuideScript.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/player/BackpackManager.h"
#include "data/CardTables.h"
#include "engine/base/Notifications.h"
#include "engine/scene/Director.h"
#include "ui/growth/bag/BagRules.h"
#include "ui/kit/guide/GuideRules.h"
#include "ui/kit/hud/Modules.h"

namespace kx {
namespace {

constexpr float kIconRadius = 37;
constexpr float kPotionRadius = 40;
constexpr float kSlotRadius = 42;
// Gives the bare `true` in the rows below a name.
constexpr bool kSendsNext = true;

// For a control whose name is known beforehand. The path is kept inside the function, so the step
// owns it.
GuideStep control(std::string path, float radius = 0) {
    return {.target = [path = std::move(path)] { return path; }, .radius = radius};
}

// The module flag makes the layer close all windows and unfold the icons before it looks for this
// one.
GuideStep icon(int module) {
    GuideStep step = control(fmt::format("icon:{}/MainIconBtn", module), kIconRadius);
    step.isModuleIcon = true;
    return step;
}

GuideStep cardSlot(int slot) {
    return control(fmt::format("slot{}/slotButton", slot), kSlotRadius);
}

// When every listed card is worn already, the name is empty and the guide gives up at this step.
GuideStep cardRow(int type, int slot) {
    return {.target = [=] {
        const auto row = getCardListIcon(type, slot);
        return row ? fmt::format("cell{}/row", *row) : "";
    }};
}

// Turns the bag to the thing as a side effect of naming it, the tab before the page. The division
// drops the remainder, so an index below kBagSlotsPerPage gives page 0. With nothing to show, no
// notification is posted.
GuideStep bagCell(BagThing thing) {
    return {.target = [thing]() -> std::string {
        const auto cell = GetBackPackIndex(thing);
        if (!cell) return {};
        if (thing != BagThing::Equipment) postNotification("IsChangeTabItem");
        postNotification("SwitchBackPackPage", cell->index / kBagSlotsPerPage);
        return cell->itemId + "/itemImgIcon";
    }};
}

// Points at the first empty socket whose stone the bag lacks, looked up when the step begins.
GuideStep missingStone() {
    return {.target = [] {
        const auto socket = getMissingStoneSocket();
        return socket ? fmt::format("mstoneicon-dt01{}", *socket) : "";
    }};
}

/// On the bag's stones, which the guide before may just have closed.
GuideStep onStones(std::string path) {
    // The opener looks for the tab once more before it opens the window, so a bag that is already
    // open is not opened twice.
    GuideStep step = control(std::move(path));
    step.opener = [] {
        if (!Director::instance().runningScene()->nodeNamed("tab_stones")) openWindow(HudWindow::BagStones);
    };
    return step;
}

// Body positions count from 0 and the controls' names from 1: position 0 is "Equip_1".
GuideStep bestWornPiece() {
    return {.target = [] {
        const auto index = GetPosBodyEquipIndex();
        return index ? fmt::format("Equip_{}", *index + 1) : "";
    }};
}

// Takes the step by value and returns the changed copy, so a shared step such as `draws` can be
// unreported in one guide and reported in the others.
GuideStep unreported(GuideStep step) {
    step.isUnreported = true;
    return step;
}

// Sending 0 is not the same as sending nothing: the optional is then set, and the server is told
// 0.
GuideStep sending(int guide, GuideStep step) {
    step.sends = guide;
    return step;
}

// A row reads: id, name, steps, next guide, whether the end sends that next one. Guide 4 shows why
// sending and beginning are apart: 30 is sent as its `back` step begins, but guide 30 starts only
// after `close` is passed, so a role that leaves in between has already moved on. Rows without a
// mode belong to the city.
std::vector<Guide> writeScript() {
    // Steps that several guides share are written once and copied into each.
    const GuideStep cards = icon(Module::Cards);
    const GuideStep bag = icon(Module::Backpack);
    const GuideStep draws = icon(Module::CardDraw);
    const GuideStep quest = control("btn_task");
    const GuideStep close = control("Btn_close");
    const GuideStep draw = control("btn_diamondDraw");
    const GuideStep back = control("btn_back");
    const GuideStep confirm = control("btn_sure");
    // Nothing is looked up in the bag here, only when the step begins.
    const GuideStep sparePiece = bagCell(BagThing::Equipment);
    const GuideStep wear = control("EDChangeBtn");
    const GuideStep use = control("ItemUseBtn");
    const GuideStep stones = control("tab_stones");
    const GuideStep inlay = control("xq");

    // clang-format off
    return {
        {4, "CardShopOneGuide", {draws, draw, sending(30, back), close}, 30},
        {5, "CardShopTwoGuide", {draw, sending(6, back), close}, 6},
        {6, "WearCardOneGuidle",
         {cards, cardSlot(1), cardRow(CardType::Fight, 1), confirm, sending(1, close), quest}, 1},
        {8, "WearEquipGuide", {bag, sparePiece, wear, sending(1, close), quest}, 1},
        {10, "RewardGuide",
         {icon(Module::Rewards), control("rewardType_1"), control("cell0/RewardItemLayoutBtn"), sending(12, close)}, 12},
        {11, "WearMagicStoneGuide",
         {bag, unreported(bagCell(BagThing::MagicStone)), unreported(use), sending(0, close)}},
        {12, "UseNewPlayerGift",
         {bag, control("ImageView_1875/tab_items"), unreported(bagCell(BagThing::Gift)), use}, 28, kSendsNext},
        {13, "AkeyInlaysMagicStone", {bag, stones, inlay, sending(0, close)}},
        {14, "RoleRankEvolutionGuide", {onStones("jj")}, 0, kSendsNext},
        {15, "HorcruxGuide", {icon(Module::Horcrux), control("Button_sj")}, 0, kSendsNext},
        {16, "CultivateGodsGuide", {icon(Module::Spirit), control("btn_swrise"), sending(0, close)}},
        {19, "CardShopThressAndFour", {draws, draw, sending(20, back), close}, 20},
        {20, "WearEquipGuide", {bag, sparePiece, wear}, 27, kSendsNext},
        {21, "SearchPathByMaterial",
         {bag, stones, unreported(missingStone()), control("ItemGetPathBtn")}, 0, kSendsNext},
        {22, "CardShopThressAndFour", {draws, draw, sending(23, back), close}, 23},
        {23, "WearCardThreeGuide", {cards, cardSlot(2), cardRow(CardType::Fight, 2), confirm}, 24, kSendsNext},
        {24, "CardLevelUpGuide",
         {cards, cardSlot(1), control("CDLevelUpBtn"), control("CDAutoAddBtn"), control("CDConsumeBtn"),
          control("CDCancleBtn")}, 1, kSendsNext},
        {25, "OpenSurfaceGuide", {unreported(draws)}, 0, kSendsNext},
        {26, "FirstAutoSearchPathGuide", {quest}, 1, kSendsNext},
        {27, "EquipLevelUpGuide",
         {bag, bestWornPiece(), control("EDLevelUpBtn"), control("EDAutoAddBtn"), control("EDConsumeBtn")},
         1, kSendsNext},
        {28, "AkeyInlaysMagicStone", {unreported(bag), unreported(stones), inlay, sending(0, close)}},
        {29, "AkeyInlaysMagicStone", {bag, stones, inlay, sending(14, close)}, 14},
        {30, "WearAuxiliaryCardGuide",
         {cards, cardSlot(5), cardRow(CardType::Assist, 5), confirm, sending(1, close)}, 1},

        {.id = 17, .name = "PassOneEasyGuide",
         .steps = {control("mission:100102/Btn_pt"), unreported(control("Button_jr"))}, .mode = GuideMode::Missions},
        {.id = 34, .name = "eatMedicineGuide", .steps = {control("potion0", kPotionRadius)}, .mode = GuideMode::Battle},
    };
    // clang-format on
}

}  // namespace

// Returns a pointer into the static table, which stays valid for the rest of the run;
// NewguideLayer keeps pointers to its steps. The mode must match too: guide 34 is found in a
// battle, but gives null in the city.
const Guide* findGuide(int id, GuideMode mode) {
    static const std::vector<Guide> script = writeScript();
    const auto guide = std::ranges::find(script, id, &Guide::id);
    return guide != script.end() && guide->mode == mode ? &*guide : nullptr;
}

}  // namespace kx
