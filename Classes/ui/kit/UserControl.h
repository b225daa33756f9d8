// What the interface needs before its first screen: the common sheet, the row templates and the first-run settings.
#pragma once

#include "engine/base/StringMap.h"
#include "engine/ui/Widget.h"

namespace kx {

/// The keys of the player's choices in the settings store.
namespace SettingKey {
constexpr const char* kMusicOn = "Music_State";
constexpr const char* kEffectsOn = "Effect_State";
constexpr const char* kMusicVolume = "Fore_Game_Music";    ///< 0 to 100.
constexpr const char* kEffectVolume = "Fore_Game_Effect";  ///< 0 to 100.
constexpr const char* kPlayersShown = "Fore_Game_Players";
}  // namespace SettingKey

class UserControl {
public:
    static UserControl& ShareUserControl();

    /// Once, when the tables have been loaded.
    void initialize();
    /// Keeps the widget of that name in a layout file as a template.
    void RegisterUserControl(std::string_view file, std::string_view name);
    /// A fresh copy of a template; null for an unknown name.
    ui::Widget* GetUserContrtol(std::string_view name) const;

private:
    static ui::Widget* CreateUserControl(std::string_view file, std::string_view name);

    StringMap<Ref<ui::Widget>> templates_;
};

/// A widget built around a template.
class UserContrlBase : public ui::Widget {
public:
    /// Adds a copy of the template as a child; false when there is none.
    virtual bool InitUsercontrol(std::string_view name);
};

}  // namespace kx
