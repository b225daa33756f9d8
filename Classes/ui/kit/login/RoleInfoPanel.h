// The last step of creating a role: the hero shows off each skill while the player thinks of a name.
#pragma once

#include "engine/ui/Widgets.h"
#include "ui/kit/login/LoginButtons.h"

namespace kx {

class RoleShow;
struct HeroLook;

namespace ui {
class EditBox;
}

/// A first part, and an ending that suits the profession. Empty without a table of names.
std::string randomRoleName(int profession);

class RoleInfoPanel : public ui::Panel {
public:
    static RoleInfoPanel* create(const HeroLook& hero, LoginAction back) {
        return make<RoleInfoPanel>(hero, std::move(back));
    }
    RoleInfoPanel(const HeroLook& hero, LoginAction back);
    bool init() override;

    /// Ends the show of skills.
    void standStill();

private:
    void addBackground();
    void addSkillButton(int skill);
    void addEditBox();
    void showSkill(int skill);
    void confirm();

    const HeroLook& hero_;
    LoginAction back_;
    Ref<RoleShow> figure_;
    Ref<ui::EditBox> nameBox_;
    /// From 1.
    int shownSkill_ = 0;
};

}  // namespace kx
