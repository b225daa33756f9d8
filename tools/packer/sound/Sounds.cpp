#include "packer/sound/Sounds.h"

#include <sndfile.h>

#include "packer/sound/OggSerial.h"
#include "packer/sound/Score.h"

namespace packer {
namespace {

constexpr std::pair<std::string_view, std::string_view> kFolders[] = {
    {"music", "music_android/bgm"}, {"sound", "music_android/uim"}, {"voice", "music_android/dia"}};

std::string encodeOgg(const Samples& samples, const std::string& path, const Place& place) {
    // An Ogg stream is only ever appended to.
    constexpr auto size = [](void* bytes) { return static_cast<sf_count_t>(static_cast<std::string*>(bytes)->size()); };
    SF_VIRTUAL_IO appender{
        .get_filelen = size,
        .seek = [](sf_count_t, int, void*) { return sf_count_t{0}; },
        .read = [](void*, sf_count_t, void*) { return sf_count_t{0}; },
        .write =
            [](const void* data, sf_count_t count, void* bytes) {
                static_cast<std::string*>(bytes)->append(static_cast<const char*>(data), count);
                return count;
            },
        .tell = size,
    };
    std::string bytes;
    SF_INFO format{.samplerate = kSampleRate, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    SNDFILE* file = sf_open_virtual(&appender, SFM_WRITE, &format, &bytes);
    if (!file) throw Mistake(place, "cannot encode Ogg Vorbis: {}", sf_strerror(nullptr));
    constexpr size_t kBlock = 4096;  // The encoder keeps a block on its stack.
    for (size_t i = 0; i < samples.size(); i += kBlock) {
        sf_write_float(file, &samples[i], static_cast<sf_count_t>(std::min(kBlock, samples.size() - i)));
    }
    sf_close(file);
    setOggSerial(bytes, oggSerialFor(path));
    return bytes;
}

}  // namespace

void planSounds(const Content& content, Plan& plan) {
    for (const auto& [kind, folder] : kFolders) {
        for (const Entry& given : content.entries(kind)) {
            const Entry score = content.withPreset(given);
            const bool once = score.words.size() == 3 && score.words[2] == "once";
            if (score.words.size() > 2 && !once) throw Mistake(score.place, "there is no preset {}", score.words[2]);
            const bool loops = kind == "music" && !once;
            const std::string path = fmt::format("{}/{}.ogg", folder, score.words[1]);
            plan.add({score.place, path, score.recipe(), [=] {
                          return Outputs{{path, encodeOgg(playScore(score, loops), path, score.place)}};
                      }});
        }
    }
}

}  // namespace packer
