/*
 * Prepares the interface before the first screen: loads the common picture sheet, keeps named
 * widgets as templates, and writes and applies the first settings. initialize runs these steps in
 * order; afterwards GetUserContrtol hands out clones of what RegisterUserControl stored.
 * UserContrlBase takes its child from there, so the template it names must have been registered
 * before.
 */
#include "ui/kit/UserControl.h"

#include "core/app/KASound.h"
#include "core/net/LoadingLayer.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/io/Settings.h"
#include "ui/kit/UITools.h"

namespace kx {
namespace {

void writeFirstRunSettings() {
    constexpr int kFirstVolume = 80;
    constexpr int kFirstPlayersShown = 30;
    // The flag is true once the defaults have been written, so later starts keep the player's own
    // choices.
    if (Settings::getBool("fitstGame")) return;
    Settings::setBool("fitstGame", true);
    Settings::setBool(SettingKey::kMusicOn, true);
    Settings::setBool(SettingKey::kEffectsOn, true);
    Settings::setInt(SettingKey::kMusicVolume, kFirstVolume);
    Settings::setInt(SettingKey::kEffectVolume, kFirstVolume);
    Settings::setInt(SettingKey::kPlayersShown, kFirstPlayersShown);
}

void applySoundSettings() {
    // Stored as 0 to 100 and passed on as a fraction: 80 becomes 0.8.
    const auto volume = [](const char* key) { return static_cast<float>(Settings::getInt(key)) / 100; };
    KASound::setMusicVolume(volume(SettingKey::kMusicVolume));
    KASound::setMusicFlag(Settings::getBool(SettingKey::kMusicOn));
    KASound::setEffectVolume(volume(SettingKey::kEffectVolume));
    KASound::setEffectFlag(Settings::getBool(SettingKey::kEffectsOn));
}

}  // namespace

UserControl& UserControl::ShareUserControl() {
    return singleton<UserControl>();
}

void UserControl::initialize() {
    logLine("UserControl begin init");
    FrameCache::instance().addSheet("pics/UITexture/common_texture.plist");
    LoadingLayer::Instance();
    for (const char* name :
         {"CUIServerControl", "SelectControl", "SelectMissionControl", "FriendControl", "ShopControl"}) {
        RegisterUserControl("UserControlLayer.json", name);
    }
    // Has to precede applySoundSettings, which reads what a first start writes here.
    writeFirstRunSettings();
    applySoundSettings();
    logLine("UserControl end init");
}

ui::Widget* UserControl::CreateUserControl(std::string_view file, std::string_view name) {
    ui::Layout* layout = UITools::loadLayout(file);
    ui::Widget* original = layout ? layout->find(name) : nullptr;
    return original ? original->clone() : nullptr;
}

void UserControl::RegisterUserControl(std::string_view file, std::string_view name) {
    // A widget that cannot be loaded leaves the map as it was; a name registered again replaces
    // its template.
    if (ui::Widget* widget = CreateUserControl(file, name)) templates_[std::string(name)] = widget;
}

ui::Widget* UserControl::GetUserContrtol(std::string_view name) const {
    const auto found = templates_.find(name);
    return found == templates_.end() ? nullptr : found->second->clone();
}

bool UserContrlBase::InitUsercontrol(std::string_view name) {
    return addChild(UserControl::ShareUserControl().GetUserContrtol(name)) != nullptr;
}

}  // namespace kx
