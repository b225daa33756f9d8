/*
 * Fills the HUD's panels with module icons and keeps their red dots current. A refresh drops the
 * old icons, asks GetMainIconID() which modules the role sees, and places each at iconCorner() by
 * its index in that list. centreOf() repeats the same sum without touching the icons on show. Red
 * dots are set either by asking the player's data or by a text hint, and both ways find the icon
 * by its picture name.
 */
#include "ui/kit/hud/IconGroups.h"

#include "core/player/BackpackManager.h"
#include "core/player/CardManager.h"
#include "core/player/RoleProfile.h"
#include "core/player/TaskManager.h"
#include "data/TaskTables.h"
#include "ui/kit/hud/MainIconBtn.h"
#include "ui/kit/hud/Modules.h"
#include "ui/kit/hud/WeaponHint.h"

namespace kx {
namespace {

// Bottom and AboveBottom share a panel; iconCorner() keeps them apart by raising the second by one
// icon height.
const std::map<IconGroup, std::string_view> kPanels{
    {IconGroup::Bottom, "Panel_1738"}, {IconGroup::AboveBottom, "Panel_1738"}, {IconGroup::Right, "Panel_1739"},
    {IconGroup::Top, "Panel_56885"},   {IconGroup::Left, "Panel_393"},
};

struct RedDot {
    std::string_view iconName;
    /// What its hints begin with; empty when it has none.
    std::string_view hint;
    bool (*isLit)();
};

constexpr RedDot kRedDots[]{
    {"beibao-tb", "backpack", [] { return BackpackManager::getInstance().hasHint(); }},
    {"jineng-tb", "skill", [] { return CardManager::getInstance().betterCardCount > 0; }},
    {"wuqi-tb", "wuqi", [] { return canEvolveWeapon(currentRole()); }},
    {"jinengshangcheng-tb", "chouka", [] { return currentRole().drawTip; }},
    {"lingjiang-tb001", "lingjiang", [] { return currentRole().rewardTip; }},
    {"huodong-tb001", "huodong", [] { return currentRole().activityTip; }},
    {"huoyuedu-tb001", "", [] { return TaskManager::getInstance().hasVitHasNoChecked(); }},
    {"renwu-tb", "", [] { return TaskManager::getInstance().hasTaskNoChecked(); }},
};

// A module without a row compares as equal to any other, which is no valid order for a sort, so
// pass only modules that have a row, as GetMainIconID() does.
bool SortModular(int first, int second) {
    const MainIconDesc* a = MainIconLib::GetMainIconDescByModularID(first);
    const MainIconDesc* b = MainIconLib::GetMainIconDescByModularID(second);
    return a && b && a->sortId < b->sortId;
}

}  // namespace

std::vector<int> GetMainIconID(const RoleProfile& role, IconGroup group) {
    std::vector<int> modules;
    for (int module = 0; module < std::ssize(role.modularOpen); ++module) {
        if (role.GetModularOpenInfor(module) != 1) continue;
        const MainIconDesc* row = MainIconLib::GetMainIconDescByModularID(module);
        if (!row || row->position != static_cast<int>(group)) continue;
        // The first charge icon stays out while the role's firstRechargeId is -1, even if its
        // module is open.
        if (row->id != Module::FirstCharge || role.firstRechargeId != -1) modules.push_back(module);
    }
    std::ranges::stable_sort(modules, SortModular);
    return modules;
}

Vec2 iconCorner(IconGroup group, int index, Size icon, Size panel) {
    const auto fromRight = [&](int perRow) {
        return panel.width - static_cast<float>(index % perRow + 1) * icon.width;
    };
    switch (group) {
        case IconGroup::Bottom: return {fromRight(6), 0};
        case IconGroup::AboveBottom: return {fromRight(6), icon.height};
        case IconGroup::Right: return {panel.width - icon.width - 20, static_cast<float>(index) * icon.height};
        // The division is of integers, so every five icons start a row 80 lower: index 7 is third
        // from the right at y -80.
        case IconGroup::Top: return {fromRight(5), static_cast<float>(index / 5 * -80)};
        case IconGroup::Left: break;
    }
    // Columns of two, filled from the top: index 3 is the lower icon of the second column.
    return {static_cast<float>(index / 2) * icon.width, panel.height - static_cast<float>(index % 2 + 1) * icon.height};
}

IconGroups::IconGroups(ui::Lookup& hud, std::function<void(int)> onChosen)
    : hud_(hud), onChosen_(std::move(onChosen)) {}

IconGroups::~IconGroups() = default;

ui::Widget* IconGroups::panelOf(IconGroup group) const {
    const auto row = kPanels.find(group);
    return row != kPanels.end() ? hud_.find(row->second) : nullptr;
}

void IconGroups::refresh() {
    for (const auto& [group, panel] : kPanels) refresh(group);
    // Must follow the rebuild, as new icons start with their dot hidden.
    for (const RedDot& dot : kRedDots) showRedDot(dot.iconName, dot.isLit());
}

void IconGroups::refresh(IconGroup group) {
    auto& icons = icons_[group];
    // Emptying the list first makes its size the index of the next icon in the loop below.
    for (const auto& icon : std::exchange(icons, {})) icon->removeFromParent();
    ui::Widget* panel = panelOf(group);
    if (!panel) return;
    for (const int module : GetMainIconID(currentRole(), group)) {
        MainIconBtn* icon = MainIconBtn::create();
        icon->SetInfor(module, false, 0, true);
        icon->SetCallBack([this, module] { onChosen_(module); });
        panel->addChildAt(icon, iconCorner(group, static_cast<int>(icons.size()), icon->size(), panel->size()));
        icons.emplace_back(icon);
    }
}

std::optional<Vec2> IconGroups::centreOf(int module) const {
    const MainIconDesc* row = MainIconLib::GetMainIconDescByModularID(module);
    if (!row) return std::nullopt;
    // A position that is a module id matches no panel, so the answer is nothing.
    const auto group = static_cast<IconGroup>(row->position);
    const ui::Widget* panel = panelOf(group);
    if (!panel) return std::nullopt;

    const std::vector<int> modules = GetMainIconID(currentRole(), group);
    // For a module not in the list, the index is the list's length: the slot after the last icon.
    const auto index = static_cast<int>(std::ranges::find(modules, module) - modules.begin());
    // Never added to the panel; it only gives the size that the module's picture has.
    MainIconBtn* sample = MainIconBtn::create();
    sample->SetInfor(module, false, 0, false);
    return panel->toWorld(iconCorner(group, index, sample->size(), panel->size()) + sample->size().centre());
}

void IconGroups::tiShiTiShiTiShi(std::string_view hint) {
    for (const RedDot& dot : kRedDots) {
        // Any text starts with an empty prefix, so rows without a hint must be skipped. For
        // "skill_true" the prefix "skill" leaves "_true".
        if (dot.hint.empty() || !hint.starts_with(dot.hint)) continue;
        const std::string_view state = hint.substr(dot.hint.size());
        if (state == "_true" || state == "_false") showRedDot(dot.iconName, state == "_true");
    }
}

void IconGroups::showRedDot(std::string_view iconName, bool on) {
    for (const auto& [group, icons] : icons_) {
        for (const auto& icon : icons) {
            if (icon->getBtnName() == iconName) icon->ShowTip(on);
        }
    }
}

}  // namespace kx
