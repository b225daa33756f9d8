/*
 * Lets the player try out sound and crowd settings before keeping them. The working copy is
 * choices_: each switch or slider changes one field of it and passes the whole to setTemp, which
 * applies the sound and redraws the controls. Nothing reaches the stored settings until
 * saveSetting runs. Cancelling and leaving the window both call loadSetting, which brings back
 * what was last stored.
 */
#include "ui/kit/settings/SettingsLayer.h"

#include "core/app/KASound.h"
#include "core/player/PlayerManager.h"
#include "engine/io/Settings.h"
#include "ui/kit/KAButton.h"
#include "ui/kit/UserControl.h"
#include "ui/kit/WeakTips.h"
#include "ui/kit/settings/ModifyPasswordLayer.h"

namespace kx {
namespace {

constexpr int kPlayersPerPercent = 2;
constexpr int kAllPlayers = 100 * kPlayersPerPercent;
constexpr int kSavedPrompt = 39;
constexpr float kButtonY = 78;

}  // namespace

bool SettingsLayer::init() {
    if (!UITemplat::init() || !loadContent("UISettings.json")) return false;
    initLayer();
    // Comes after initLayer, so the controls are wired before the stored values are shown in them.
    loadSetting();
    return true;
}

void SettingsLayer::onExit() {
    // Without this, an unconfirmed volume would go on sounding after the window has closed. After
    // a confirmation it reads back the values just saved, so nothing changes. It runs before the
    // base class leaves the stage because setTemp also redraws the content.
    loadSetting();
    UITemplat::onExit();
}

void SettingsLayer::initLayer() {
    initSwitch("btn_music", &Choices::musicOn);
    initSwitch("btn_effect", &Choices::effectOn);
    initSlider("slider_music", &Choices::musicVolume, 1);
    initSlider("slider_effect", &Choices::effectVolume, 1);
    initSlider("slider_peoples", &Choices::playersShown, kPlayersPerPercent);
    if (ui::Widget* idle = content()->findIfAny("btn_reboard")) idle->onTap([] { KASound::PlayOtherBtnSound(); });
    content()->onTap("modi_password", [this] {
        KASound::PlayOtherBtnSound();
        RemoveLayer();
        showWindow(ModifyPasswordLayer::create());
    });
    // An account that the platform signs in has no password: the form could only be refused.
    if (const PlayerProfile* account = PlayerManager::sharedManager().playerProfile;
        !account || !account->hasPassword) {
        content()->hide("modi_password");
        content()->show("lb_noPassword");
    }

    addButton(content(), "btn_toDefault", "morenshezhi_wb001.png", KAButtonType::LargePlain, {169, kButtonY}, [this] {
        KASound::PlayOtherBtnSound();
        // The defaults are only tried out, like any other change: they still need confirming to be
        // stored.
        resetDefault();
    });
    addButton(content(), "btn_cancel", "quxiaogenggai_wb001.png", KAButtonType::LargePlain, {480, kButtonY}, [this] {
        KASound::PlayOtherBtnSound();
        // Goes back to the stored values but leaves the window open.
        loadSetting();
    });
    addButton(content(), "btn_comfirm", "queding_bwb001.png", KAButtonType::LargeGold, {791, kButtonY}, [this] {
        KASound::PlaySureBtnSound();
        saveSetting();
        WeakTipEnum::showPromptWithRetCode(kSavedPrompt);
    });
}

// The pointer to member names the field to flip, so one handler serves both switches. The field is
// read at the tap, not when the handler is made.
void SettingsLayer::initSwitch(std::string_view button, bool Choices::*choice) {
    content()->onTap(button, [this, choice] {
        KASound::PlayOtherBtnSound();
        choices_.*choice = !(choices_.*choice);
        setTemp(choices_);
    });
}

void SettingsLayer::initSlider(std::string_view slider, int Choices::*choice, int perPercent) {
    auto* widget = content()->find<ui::Slider>(slider);
    if (!widget) return;
    widget->onChange([this, choice, perPercent](int percent) {
        // The lowest step is 1 percent, so no slider can give 0: the crowd slider at 0 yields 1 *
        // 2 = 2 players and at 100 yields 200, while a volume at 0 becomes 1.
        choices_.*choice = std::max(percent, 1) * perPercent;
        setTemp(choices_);
    });
}

void SettingsLayer::setTemp(const Choices& choices) {
    // Stored first because refreshView reads choices_, not the argument. Callers may pass choices_
    // itself, which makes this a harmless self-assignment.
    choices_ = choices;
    // Switching the music on starts it afresh.
    if (choices.musicOn != KASound::getMusicFlag()) KASound::setMusicFlag(choices.musicOn);
    KASound::setEffectFlag(choices.effectOn);
    // Volumes are kept as whole percentages and turned into fractions here: 80 becomes 0.8.
    KASound::setMusicVolume(static_cast<float>(choices.musicVolume) / 100);
    KASound::setEffectVolume(static_cast<float>(choices.effectVolume) / 100);
    refreshView();
}

void SettingsLayer::loadSetting() {
    // A fresh Choices supplies the fallback for each setting that has not been stored.
    const Choices defaults;
    setTemp({.musicOn = Settings::getBool(SettingKey::kMusicOn, defaults.musicOn),
             .effectOn = Settings::getBool(SettingKey::kEffectsOn, defaults.effectOn),
             .musicVolume = Settings::getInt(SettingKey::kMusicVolume, defaults.musicVolume),
             .effectVolume = Settings::getInt(SettingKey::kEffectVolume, defaults.effectVolume),
             .playersShown = Settings::getInt(SettingKey::kPlayersShown, defaults.playersShown)});
}

void SettingsLayer::saveSetting() const {
    Settings::setBool(SettingKey::kMusicOn, choices_.musicOn);
    Settings::setBool(SettingKey::kEffectsOn, choices_.effectOn);
    Settings::setInt(SettingKey::kMusicVolume, choices_.musicVolume);
    Settings::setInt(SettingKey::kEffectVolume, choices_.effectVolume);
    Settings::setInt(SettingKey::kPlayersShown, choices_.playersShown);
}

void SettingsLayer::refreshView() {
    ui::Layout& view = *content();
    view.show("img_select_0", choices_.musicOn);
    view.show("img_select", choices_.effectOn);
    view.setPercent("slider_music", static_cast<float>(choices_.musicVolume));
    view.setPercent("slider_effect", static_cast<float>(choices_.effectVolume));
    // Undoes the slider's factor: 30 players stand at 15 percent. The slider yields even numbers
    // only, so the integer division loses nothing.
    view.setPercent("slider_peoples", static_cast<float>(choices_.playersShown / kPlayersPerPercent));
    view.setNumber("lb_music", choices_.musicVolume);
    view.setNumber("lb_effect", choices_.effectVolume);
    view.setText("lb_people",
                 choices_.playersShown == kAllPlayers ? tr("set.bigest") : std::to_string(choices_.playersShown));
}

}  // namespace kx
