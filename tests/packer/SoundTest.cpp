/*
 * Builds small scores into Ogg files and checks the result by decoding it again, or by hashing the
 * encoded bytes. Recording holds the decoded samples and measures loudness and pitch over a span
 * given in seconds. The tests check the length before they measure, because the spans are not
 * checked against the end of the samples.
 */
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
        // Frames and samples are counted as one, which holds for a single channel.
        samples.resize(info.frames);
        sf_read_float(file, samples.data(), info.frames);
        sf_close(file);
    }

    std::span<const float> between(double from, double to) const {
        return std::span(samples).subspan(static_cast<size_t>(from * rate), static_cast<size_t>((to - from) * rate));
    }

    // The highest sample, not the highest magnitude: swings below zero do not count.
    float peak(double from, double to) const { return std::ranges::max(between(from, to)); }

    // Counts the climbs through zero, one for each cycle of a plain tone. Over 0.3 seconds one
    // climb more or less shifts the result by 3.3 Hz, hence the tolerance of 8.
    double pitch(double from, double to) const {
        const auto span = between(from, to);
        int rises = 0;
        for (size_t i = 1; i < span.size(); ++i) rises += span[i - 1] < 0 && span[i] >= 0;
        return rises / (to - from);
    }
};

using Sound = PackFixture;

TEST_F(Sound, NotesHaveTheirPitchAndTime) {
    // Steps of half a second: A4, a rest, then C#5 held over two steps. Twelve semitones up
    // doubles 440 to 880 and 554.4 to 1109.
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
    // Four beats at 120 a minute take two seconds. The bell strikes at 1.5, so the 440 heard at
    // the start is its tail, carried round.
    ASSERT_EQ(music.samples.size(), 2u * music.rate);
    EXPECT_NEAR(music.pitch(0, 0.3), 440, 8);
    EXPECT_LT(music.peak(0, 2), 1);
}

// The synthesiser and the encoder are built so that this holds on every processor; the arm64 build checks it under
// emulation, where an encoder that fused multiply-adds would fail it. A change to either that is meant to change the
// sound changes the figure.
TEST_F(Sound, TheSameScoresGiveTheSameBytes) {
    write("a/a.manifest",
          "sound buzz volume=0.55\n  square 220 . 165 - step=0.07\n"
          "sound thud volume=0.7\n  kick 110>40 step=0.2\n  noise 300>120 step=0.15 volume=0.5\n"
          "voice tune\n  bell E5 B5 G5 step=0.08\n  keys C4+G4+E5 step=0.3");
    build();
    uint64_t hash = 0xcbf29ce484222325u;  // FNV-1a
    size_t size = 0;
    for (const char* file :
         {"music_android/uim/buzz.ogg", "music_android/uim/thud.ogg", "music_android/dia/tune.ogg"}) {
        const std::string bytes = readFile(pack_ / file);
        // Without the cast, bytes from 128 up would be sign-extended where char is signed, and the
        // hash would differ between processors.
        for (const char byte : bytes) hash = (hash ^ static_cast<uint8_t>(byte)) * 0x100000001b3u;
        size += bytes.size();
    }
    EXPECT_EQ(fmt::format("{:016x}, {} bytes", hash, size), "bf6dd9601e991a47, 18171 bytes");
}

}  // namespace
}  // namespace packer
