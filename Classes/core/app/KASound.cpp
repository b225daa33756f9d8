/*
 * Turns bare names into .ogg paths under music_android and hands them to the audio engine if the
 * matching switch is on. The current track's name outlives a pause or a switched-off state, so
 * that resuming can start it afresh. Stopping forgets it.
 */
#include "core/app/KASound.h"

#include <fmt/format.h>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"

namespace kx {
namespace {

std::string soundPath(std::string_view folder, std::string_view name) {
    return fmt::format("music_android/{}/{}.ogg", folder, name);
}

}  // namespace

std::string KASound::currentMusic_;

void KASound::playMusicSound(std::string_view name, bool loop) {
    // Stored before the switch is tested, so that setMusicFlag can start it later. The name may
    // view currentMusic_ itself, hence the copy first.
    currentMusic_ = std::string(name);
    if (!musicOn_) return;
    const std::string path = soundPath("bgm", currentMusic_);
    logLine("playMusicSound %s", path.c_str());
    Audio::playMusic(path, loop);
}

int KASound::playEffectSound(std::string_view name, bool loop) {
    return effectOn_ ? Audio::playEffect(soundPath("uim", name), loop) : 0;
}

int KASound::playDialogueSound(std::string_view name) {
    return effectOn_ ? Audio::playEffect(soundPath("dia", name)) : 0;
}

void KASound::stopMusicSound() {
    Audio::stopMusic();
    currentMusic_.clear();
}

void KASound::pauseMusicSound() {
    Audio::pauseMusic();
}

void KASound::resumeMusicSound() {
    if (Audio::isMusicPlaying()) {
        Audio::resumeMusic();
    } else if (!currentMusic_.empty()) {
        // Starts from the beginning, and loops even if the track was first asked for without a
        // loop.
        playMusicSound(currentMusic_, true);
    }
}

void KASound::setMusicFlag(bool on) {
    if (on == musicOn_) return;
    musicOn_ = on;
    on ? resumeMusicSound() : pauseMusicSound();
}

void KASound::setMusicVolume(float volume) {
    logLine("sound bg volume %f", volume);
    musicVolume_ = volume;
    Audio::setMusicVolume(volume);
}

void KASound::setEffectVolume(float volume) {
    logLine("sound effect volume %f", volume);
    effectVolume_ = volume;
    Audio::setEffectVolume(volume);
}

}  // namespace kx
