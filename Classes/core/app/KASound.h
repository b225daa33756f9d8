// The game's only way to play audio: music, effects and voices by name, behind the player's two switches.
#pragma once

#include <string>
#include <string_view>

namespace kx {

/// Both switches are off until start-up sets them. Music asked for meanwhile is remembered and starts then.
class KASound {
public:
    static void playMusicSound(std::string_view name, bool loop = true);
    /// These two give the sound's id, or 0 when effects are off.
    static int playEffectSound(std::string_view name, bool loop = false);
    static int playDialogueSound(std::string_view name);

    static void stopMusicSound();
    static void pauseMusicSound();
    static void resumeMusicSound();

    static void setMusicFlag(bool on);
    static void setEffectFlag(bool on) { effectOn_ = on; }
    static bool getMusicFlag() { return musicOn_; }
    static bool getEffectFlag() { return effectOn_; }
    /// Volumes run from 0 to 1.
    static void setMusicVolume(float volume);
    static void setEffectVolume(float volume);
    static float getMusicVolume() { return musicVolume_; }
    static float getEffectVolume() { return effectVolume_; }

    static void playturnPage() { playEffectSound("ui_fanye"); }
    static void playFallDown() { playEffectSound("UI_6"); }
    static void playSellSuccess() { playEffectSound("UI_2"); }
    static void PlayOtherBtnSound() { playEffectSound("UI_11"); }
    static void PlaySureBtnSound() { playEffectSound("UI_10"); }
    static void PlayCancleBtnSound() { playEffectSound("UI_9"); }
    static void PlayNotEnoughSound() { playEffectSound("UI_8"); }
    static void PlayEquipCardSound() { playEffectSound("UI_12"); }
    static void PlayChooseRoleSound() { playEffectSound("UI_13"); }
    static void PlayBuyRMBSound() { playEffectSound("UI_14"); }
    static void PlayFindFateSound() { playEffectSound("UI_15"); }
    static void PlayGetRewardSound() { playEffectSound("UI_16"); }
    static void PlayQuestCompleteSound() { playEffectSound("UI_17"); }
    static void PlayPetEvolutionSound() { playEffectSound("UI_18"); }
    static void PlayStrenthSound() { playEffectSound("UI_19"); }
    static void playWinBGSound() { playMusicSound("bgm_win", false); }
    static void playFailBGSound() { playMusicSound("bgm_lose", false); }
    /// Screens open in silence.
    static void playOpenSurface() {}

private:
    static std::string currentMusic_;
    static inline float musicVolume_ = 0;
    static inline float effectVolume_ = 0;
    static inline bool musicOn_ = false;
    static inline bool effectOn_ = false;
};

}  // namespace kx
