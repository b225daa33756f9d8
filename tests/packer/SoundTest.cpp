#include <sndfile.h>

#include <numbers>

#include "PackFixture.h"
#include "packer/sound/OggVorbis.h"
#include "packer/sound/vorbis/PortableMath.h"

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

// The encoder is built so that this holds on every processor; the arm64 build checks it under emulation. When a new
// version of the encoder's source changes the bytes on purpose, the figure changes with it.
TEST(OggVorbis, TheSameSamplesGiveTheSameBytes) {
    // A second of a rising tone over noise, made of exact arithmetic alone.
    std::vector<float> samples(32000);
    uint32_t noise = 1;
    for (size_t i = 0; i < samples.size(); ++i) {
        noise = noise * 1664525u + 1013904223u;
        const double t = static_cast<double>(i) / 32000;
        samples[i] = static_cast<float>(0.5 * portable_sin(2 * std::numbers::pi * (220 + 440 * t) * t) +
                                        0.1 * (static_cast<double>(noise >> 8) / 0x1p24 - 0.5));
    }
    const std::string bytes = encodeOggVorbis(samples, 32000, 0x12345678);
    uint64_t hash = 0xcbf29ce484222325u;  // FNV-1a
    for (const char byte : bytes) hash = (hash ^ static_cast<uint8_t>(byte)) * 0x100000001b3u;
    EXPECT_EQ(fmt::format("{:016x}, {} bytes", hash, bytes.size()), "018ce33b00ecfad4, 12086 bytes");
    EXPECT_EQ(bytes.substr(14, 4), std::string("\x78\x56\x34\x12", 4));
}

}  // namespace
}  // namespace packer
