/*
 * Fills a window with icons for those of a group's modules that are open to the role. After
 * creation, setModularIdByPosition must be called: it loads the layout, chooses the list of
 * modules and hands it to InitIconInfo. Each icon carries its module and slot into ClickUI, which
 * opens the matching window and removes the layer. A slot is a place in the list before closed
 * modules are left out.
 */
#include "ui/kit/hud/SubInterfaceLayer.h"

#include "core/app/KASound.h"
#include "core/player/RoleProfile.h"
#include "data/TaskTables.h"
#include "ui/kit/Blockers.h"
#include "ui/kit/TouchPriority.h"
#include "ui/kit/UITools.h"
#include "ui/kit/hud/MainIconBtn.h"
#include "ui/kit/hud/Modules.h"

namespace kx {
namespace {

constexpr size_t kSlotCount = 6;
constexpr int kColumns = 3;
constexpr Vec2 kSpacing{120, 100};
constexpr int kStonesSlot = 0;
constexpr int kEquipmentSlot = 1;

// The backpack is listed twice on purpose; ClickUI tells the two apart by their slot.
const std::vector<int> kGrowthModules{Module::Backpack, Module::Backpack, Module::Cards,
                                      Module::CardDraw, Module::Spirit,   Module::Horcrux};
// The modules that ClickUI passes to openModule. The backpack is missing because it opens through
// its own two windows.
constexpr int kOpenedModules[]{Module::Spirit, Module::Cards,    Module::Horcrux,  Module::Arena, Module::Trials,
                               Module::Seals,  Module::Survival, Module::CardDraw, Module::Ladder};

// Keeps the table's order and ignores whatever comes after the sixth match.
std::vector<int> modulesAt(int position) {
    std::vector<int> modules;
    for (const auto& [id, row] : MainIconLib::GetMainIconDescAll()) {
        if (row.position == position && modules.size() < kSlotCount) modules.push_back(row.modularId);
    }
    return modules;
}

/// Every row is centred, and so are the rows together.
Vec2 placeOf(int index, int count) {
    // Offsets are measured from the middle of the shelf. With 5 icons the first row stands at x
    // -120, 0 and 120 with y 50, and the second, holding two, at x -60 and 60 with y -50.
    const int row = index / kColumns;
    const int inRow = std::min(kColumns, count - row * kColumns);
    const int lastRow = (count - 1) / kColumns;
    return {kSpacing.x * static_cast<float>(2 * (index % kColumns) - inRow + 1) / 2,
            kSpacing.y * static_cast<float>(lastRow - 2 * row) / 2};
}

}  // namespace

bool SubInterfaceLayer::init() {
    setTouchPriority(TouchPriority::kEditBox);
    setTouchEnabled(true);
    setZOrder(2002);
    return true;
}

bool SubInterfaceLayer::onTouchBegan(const Touch& touch) {
    // A touch on the window is left to its icons. If the layout failed to load there is no holder,
    // and any touch closes the layer.
    if (holder_ && holder_->containsWorldPoint(touch.location)) return false;
    removeFromParent();
    return true;
}

void SubInterfaceLayer::setModularIdByPosition(int position) {
    // Added before the layout is checked, so a failed load leaves a bare mask that a touch still
    // removes.
    addChild(MaskLayer::create());
    ui::Layout* layout = UITools::addLayout(this, "UIStrengthens.json", TouchPriority::kWindowFrame, 10);
    holder_ = layout ? layout->find("StrengBk") : nullptr;
    if (!holder_) return;
    if (position == Module::CompetitionGroup) layout->setPicture("StrDescri", "pics/newTexture/jingji-wb001.png");
    if (position == Module::ChallengeGroup) layout->setPicture("StrDescri", "pics/newTexture/chuangguan-wb001.png");
    InitIconInfo(position == kBuiltInList ? kGrowthModules : modulesAt(position), position == kBuiltInList);
}

void SubInterfaceLayer::InitIconInfo(const std::vector<int>& modules, bool builtIn) {
    std::vector<MainIconBtn*> icons;
    for (int slot = 0; slot < std::ssize(modules); ++slot) {
        // The slot counts skipped modules too. With the first backpack entry left out, the second
        // would still be slot 1 and open the equipment.
        const int module = modules[slot];
        // 0 stands for an empty slot, so the spirit is never listed.
        if (module == 0 || currentRole().GetModularOpenInfor(module) == 0) continue;
        MainIconBtn* icon = icons.emplace_back(MainIconBtn::create());
        // The third argument is 1 or 2 for the two backpack slots of the built-in list, and 0 for
        // every other icon.
        icon->SetInfor(module, true, builtIn && slot <= kEquipmentSlot ? slot + 1 : 0, true);
        icon->setTag(slot);
        icon->SetCallBack([this, module, slot] {
            KASound::PlayOtherBtnSound();
            ClickUI(module, slot);
        });
    }
    // Places follow the icons actually made, so closed modules leave no gaps.
    const auto count = static_cast<int>(icons.size());
    if (ui::Widget* shelf = holder_->find("StrIcons")) {
        for (int i = 0; i < count; ++i) shelf->addChildAt(icons[i], placeOf(i, count));
    }
    // One row is enough for three icons or fewer: the window loses the height of a row, 100, and
    // the title comes down by half of that.
    if (ui::Widget* title = holder_->find("StrDescri"); title && count <= kColumns) {
        holder_->setSize({holder_->width(), holder_->height() - kSpacing.y});
        title->setY(title->y() - kSpacing.y / 2);
    }
    holder_->show("StrEmpty", icons.empty());
}

void SubInterfaceLayer::ClickUI(int module, int slot) {
    if (module == Module::Backpack && slot == kStonesSlot) openWindow(HudWindow::BagStones);
    if (module == Module::Backpack && slot == kEquipmentSlot) openWindow(HudWindow::BagEquipment);
    if (std::ranges::count(kOpenedModules, module) != 0) openModule(module);
    // Every choice closes the pop-up, including a module that matches none of the cases above.
    removeFromParent();
}

}  // namespace kx
