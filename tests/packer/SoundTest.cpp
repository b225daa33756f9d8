#include <sndfile.h>

#include "PackFixture.h"

namespace packer {
namespace {

struct Recording {
    std::vector<float> samples;
    int rate = 0;

    explicit Recording(const std::filesystem::path& path) {
        SF_INFO info{};
        SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
        rate = info.samplerate;
        samples.resize(info.frames);
        sf_read_float(file, samples.data(), info.frames);
        sf_close(file);
    }

    std::span<const float> between(double from, double to) const {
        return std::span(samples).subspan(static_cast<size_t>(from * rate), static_cast<size_t>((to - from) * rate));
    }

    float peak(double from, double to) const { return std::ranges::max(between(from, to)); }

    double pitch(double from, double to) const {
        const auto span = between(from, to);
        int rises = 0;
        for (size_t i = 1; i < span.size(); ++i) rises += span[i - 1] < 0 && span[i] >= 0;
        return rises / (to - from);
    }
};

using Sound = PackFixture;

TEST_F(Sound, NotesHaveTheirPitchAndTime) {
    write("a/a.manifest", "preset tune\n  sine A4 . C#5 - step=0.5\nvoice v tune pitch=12");
    build();
    const Recording voice(pack_ / "music_android/dia/v.ogg");
    ASSERT_GT(voice.samples.size(), 2u * voice.rate);
    EXPECT_NEAR(voice.pitch(0.1, 0.4), 880, 8);
    EXPECT_LT(voice.peak(0.6, 0.9), 0.01);
    EXPECT_NEAR(voice.pitch(1.5, 1.9), 1109, 8);
}

TEST_F(Sound, ALoopIsExactlyItsBeatsLongAndRingsOnIntoItsStart) {
    write("a/a.manifest", "music m tempo=120\n  bell . . . A4\n  kick . x");
    build();
    const Recording music(pack_ / "music_android/bgm/m.ogg");
    ASSERT_EQ(music.samples.size(), 2u * music.rate);
    EXPECT_NEAR(music.pitch(0, 0.3), 440, 8);
    EXPECT_LT(music.peak(0, 2), 1);
}

}  // namespace
}  // namespace packer
