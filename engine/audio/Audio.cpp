#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <set>

#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/base/StringMap.h"
#include "engine/base/WallClock.h"
#include "engine/io/Files.h"

namespace kx::Audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 24;
constexpr int kEveryChannel = -1;
constexpr int kAnyChannel = -1;
constexpr int kForEver = -1;
/// An effect not played for this long is let go: a click of the interface or a blow of a battle plays again well
/// within it, while those of a screen left, a battle over or a voice line heard do not hold the phone's memory.
constexpr std::int64_t kQuietMilliseconds = 60'000;

enum class Device { Untried, Open, Absent };
enum class MusicState { Stopped, Playing, Paused };

struct Effect {
    bool playable = false;
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> samples{nullptr, &Mix_FreeChunk};
    std::int64_t lastPlayed = 0;  // WallClock milliseconds
};

struct Mixer {
    Device device = Device::Untried;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, &Mix_FreeMusic};
    MusicState musicState = MusicState::Stopped;
    float musicVolume = 1;
    float effectVolume = 1;
    StringMap<Effect> effects;
    std::array<int, kEffectChannels> effectOnChannel{};
    int lastEffectId = 0;
    std::set<std::string, std::less<>> reported;
    std::function<void(std::string_view)> monitor;
};

Mixer& mixer() {
    return singleton<Mixer>();
}

bool isOpen() {
    return mixer().device == Device::Open;
}

void applyVolumes() {
    if (!isOpen()) return;
    const auto level = [](float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME); };
    Mix_VolumeMusic(level(mixer().musicVolume));
    Mix_Volume(kEveryChannel, level(mixer().effectVolume));
}

bool openDevice() {
    if (mixer().device != Device::Untried) return isOpen();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
        logLine("No sound device (%s); playing silently", SDL_GetError());
        mixer().device = Device::Absent;
        return false;
    }
    mixer().device = Device::Open;
    Mix_AllocateChannels(kEffectChannels);
    applyVolumes();
    return true;
}

/// Decodes the file with `load` when there is a device, and otherwise only looks for it.
template <class Load>
bool findSound(std::string_view file, Load load) {
    const std::string path = Files::locate(file);
    if (!path.empty() && (!openDevice() || load(path.c_str()))) return true;
    if (mixer().reported.emplace(file).second) logMissing("sound", file);
    return false;
}

Effect& effectOf(std::string_view file) {
    auto& effects = mixer().effects;
    if (const auto known = effects.find(file); known != effects.end()) return known->second;
    Effect& effect = effects[std::string(file)];
    effect.playable = findSound(file, [&](const char* path) {
        effect.samples.reset(Mix_LoadWAV(path));
        return effect.samples != nullptr;
    });
    return effect;
}

/// Freeing samples halts every channel that plays them, so an effect still heard (a loop above all) stays.
bool isHeard(const Mix_Chunk* samples) {
    for (int channel = 0; channel < kEffectChannels; ++channel) {
        if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == samples) return true;
    }
    return false;
}

/// Lets go of the decoded effects that have not played for a while. The entries of files that cannot be played stay,
/// so that they are not looked for again.
void letGoOfQuietEffects(std::int64_t now) {
    std::erase_if(mixer().effects, [now](const auto& entry) {
        const Effect& effect = entry.second;
        // A clock set back lets go too, rather than keeping the effect until the clock has caught up.
        const bool quiet = now - effect.lastPlayed >= kQuietMilliseconds || now < effect.lastPlayed;
        return effect.samples && quiet && !isHeard(effect.samples.get());
    });
}

void announce(std::string_view file) {
    if (mixer().monitor) mixer().monitor(file);
}

}  // namespace

void playMusic(std::string_view file, bool loop) {
    stopMusic();
    const bool found = findSound(file, [&](const char* path) {
        mixer().music.reset(Mix_LoadMUS(path));
        return mixer().music && Mix_PlayMusic(mixer().music.get(), loop ? kForEver : 1) == 0;
    });
    if (!found) return;
    mixer().musicState = MusicState::Playing;
    announce(file);
}

void stopMusic() {
    mixer().music.reset();
    mixer().musicState = MusicState::Stopped;
}

void pauseMusic() {
    if (!isMusicPlaying()) return;
    if (isOpen()) Mix_PauseMusic();
    mixer().musicState = MusicState::Paused;
}

void resumeMusic() {
    if (mixer().musicState != MusicState::Paused) return;
    if (isOpen()) Mix_ResumeMusic();
    mixer().musicState = MusicState::Playing;
}

bool isMusicPlaying() {
    return mixer().musicState == MusicState::Playing && (!isOpen() || Mix_PlayingMusic() != 0);
}

void setMusicVolume(float volume) {
    mixer().musicVolume = volume;
    applyVolumes();
}

int playEffect(std::string_view file, bool loop) {
    const std::int64_t now = WallClock::milliseconds();
    if (isOpen()) letGoOfQuietEffects(now);
    Effect& effect = effectOf(file);
    if (!effect.playable) return 0;
    effect.lastPlayed = now;
    const int id = ++mixer().lastEffectId;
    if (effect.samples) {
        // With every channel busy, one sound more would not be heard anyway.
        const int channel = Mix_PlayChannel(kAnyChannel, effect.samples.get(), loop ? kForEver : 0);
        if (channel >= 0) mixer().effectOnChannel[channel] = id;
    }
    announce(file);
    return id;
}

void stopEffect(int id) {
    for (int channel = 0; isOpen() && channel < kEffectChannels; ++channel) {
        if (mixer().effectOnChannel[channel] == id) Mix_HaltChannel(channel);
    }
}

void setEffectVolume(float volume) {
    mixer().effectVolume = volume;
    applyVolumes();
}

size_t heldBytes() {
    size_t bytes = 0;
    for (const auto& [file, effect] : mixer().effects) {
        if (effect.samples) bytes += effect.samples->alen;
    }
    return bytes;
}

void setMonitor(std::function<void(std::string_view file)> monitor) {
    mixer().monitor = std::move(monitor);
}

void shutDown() {
    stopMusic();
    mixer().effects.clear();
    if (isOpen()) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    mixer().device = Device::Untried;
}

}  // namespace kx::Audio
