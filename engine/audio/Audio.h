// One piece of music and any number of effects, from Ogg files on the search paths. Main thread only.
// A file that is absent or damaged is logged once and stays silent. Without a sound device everything is silent, and
// all else behaves the same.
// An effect is decoded whole when it first plays and kept for the next time; one that has not played for a while is
// let go (when another effect is asked for) and decoded again when it plays again.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace kx::Audio {

/// Replaces the music, from its beginning.
void playMusic(std::string_view file, bool loop);
void stopMusic();
void pauseMusic();
/// Goes on with paused music; does nothing otherwise.
void resumeMusic();
/// Paused music is not playing.
bool isMusicPlaying();
/// 0..1
void setMusicVolume(float volume);

/// Gives an id above 0, or 0 when the file cannot be played.
int playEffect(std::string_view file, bool loop = false);
void stopEffect(int id);
/// 0..1; also for the effects that are playing.
void setEffectVolume(float volume);

/// What the decoded effects hold, in bytes of samples: nothing without a sound device.
size_t heldBytes();

/// Tells a test of every file that starts to play.
void setMonitor(std::function<void(std::string_view file)> monitor);

/// Closes the device. The next sound opens it again.
void shutDown();

}  // namespace kx::Audio
