/*
 * Plans one Ogg file for each music, sound and voice entry. Checks on an entry's words happen
 * while planning; playing and encoding wait in the function handed to the plan.
 */
#include "packer/sound/Sounds.h"

#include "packer/sound/OggSerial.h"
#include "packer/sound/OggVorbis.h"
#include "packer/sound/Score.h"

namespace packer {
namespace {

constexpr std::pair<std::string_view, std::string_view> kFolders[] = {
    {"music", "music_android/bgm"}, {"sound", "music_android/uim"}, {"voice", "music_android/dia"}};

// The path picks the stream's serial, and an encoder failure is reported at the entry's place.
std::string encodeOgg(const Samples& samples, const std::string& path, const Place& place) {
    try {
        return encodeOggVorbis(samples, kSampleRate, oggSerialFor(path));
    } catch (const std::runtime_error& error) {
        throw Mistake(place, "cannot encode Ogg Vorbis: {}", error.what());
    }
}

}  // namespace

void planSounds(const Content& content, Plan& plan) {
    for (const auto& [kind, folder] : kFolders) {
        for (const Entry& given : content.entries(kind)) {
            const Entry score = content.withPreset(given);
            const bool once = score.words.size() == 3 && score.words[2] == "once";
            // After the preset is applied, a third word may only be "once", which keeps music from
            // looping.
            if (score.words.size() > 2 && !once) throw Mistake(score.place, "there is no preset {}", score.words[2]);
            const bool loops = kind == "music" && !once;
            const std::string path = fmt::format("{}/{}.ogg", folder, score.words[1]);
            // Captures by copy, since `score` and `path` end with this pass of the loop.
            plan.add({score.place, path, score.recipe(), [=] {
                          return Outputs{{path, encodeOgg(playScore(score, loops), path, score.place)}};
                      }});
        }
    }
}

}  // namespace packer
