// The account's roles on the chosen server, beside a portrait of the selected one.
#pragma once

#include "engine/ui/TableView.h"
#include "ui/kit/login/LoginButtons.h"

namespace kx {

class HeroCorners;
struct HeroLook;

class RoleListPanel : public ui::Panel {
public:
    struct Handlers {
        std::function<void(const SobjRole&)> start;
        LoginAction createRole;
        LoginAction back;
    };

    /// There must be a role; the first is selected.
    static RoleListPanel* create(std::vector<SobjRole> roles, Handlers handlers) {
        return make<RoleListPanel>(std::move(roles), std::move(handlers));
    }
    RoleListPanel(std::vector<SobjRole> roles, Handlers handlers);
    bool init() override;

private:
    void addTable();
    void fillCell(ui::TableCell* cell, int index);
    void select(int index);
    void showPortrait(const HeroLook* hero);
    void dismissPortrait();

    std::vector<SobjRole> roles_;
    Handlers handlers_;
    int selected_ = 0;
    Ref<ui::TableView> table_;
    Ref<ui::Widget> cellTemplate_;

    /// Null while the selected role has no known profession.
    const HeroLook* hero_ = nullptr;
    Ref<HeroCorners> corners_;
    Ref<Node> body_;
};

}  // namespace kx
