// The five groups of module icons around the HUD's edge: which icons show, where they stand, and their red dots.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/ui/Lookup.h"

namespace kx {

class MainIconBtn;
class RoleProfile;

/// An icon row's `position`. A smaller one is the module whose pop-up holds the icon.
enum class IconGroup { Bottom = 991, AboveBottom, Right, Top, Left };

/// The modules that the role sees in a group, in their order.
std::vector<int> GetMainIconID(const RoleProfile& role, IconGroup group);
/// The bottom left corner of a group's n-th icon on its panel.
Vec2 iconCorner(IconGroup group, int index, Size icon, Size panel);

class IconGroups {
public:
    /// The panels are looked up in `hud`, which must outlive this.
    IconGroups(ui::Lookup& hud, std::function<void(int module)> onChosen);
    ~IconGroups();

    /// Rebuilds every group from the role's open modules.
    void refresh();
    /// The middle of the module's icon on screen, also when a refresh has yet to put it there.
    /// Nothing for a module that stands in no group.
    std::optional<Vec2> centreOf(int module) const;

    /// Takes a hint such as "skill_true" or "skill_false"; any other text changes nothing.
    void tiShiTiShiTiShi(std::string_view hint);
    /// By the icon's picture name.
    void showRedDot(std::string_view iconName, bool on);

private:
    void refresh(IconGroup group);
    ui::Widget* panelOf(IconGroup group) const;

    ui::Lookup& hud_;
    std::function<void(int)> onChosen_;
    std::map<IconGroup, std::vector<Ref<MainIconBtn>>> icons_;
};

}  // namespace kx
