/*
 * Runs each test under two SDL audio drivers and expects Audio to give the same answers with a
 * device and without one, apart from the bytes it holds. The fixture names the driver in the
 * environment and writes silent files before a test touches Audio, and shuts Audio down
 * afterwards. Audio, Files and WallClock are shared by the whole process, which is why the fixture
 * sets them up and puts the sound and the clock back. The captured log shows what was reported as
 * missing.
 */
#include "engine/audio/Audio.h"

#include <gmock/gmock.h>
#include <sndfile.hh>

#include "engine/base/WallClock.h"
#include "engine/io/Files.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

namespace kx {
namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

/// The parameter is SDL's audio driver: one that works and one that does not exist.
struct AudioTest : testing::TestWithParam<std::string> {
    AudioTest() {
        // SDL reads this variable when it opens its audio, so it has to be set before the first
        // sound.
        setenv("SDL_AUDIODRIVER", GetParam().c_str(), 1);
        Files::setSearchPaths({folder.path()});
        for (const char* name : {"tone.ogg", "click.ogg", "loop.ogg"}) {
            // At 22050 samples a second this is one second of mono. The three files are equally
            // long, so that the memory test can count held sounds in multiples of one.
            const std::vector<float> silence(22050);
            SndfileHandle(folder.path() + "/" + name, SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, 22050)
                .write(silence.data(), std::ssize(silence));
        }
    }
    ~AudioTest() override {
        Audio::shutDown();
        WallClock::followSystem();
    }

    support::TemporaryFolder folder;
    support::LogCapture log;
};

TEST_P(AudioTest, PausedMusicIsNotPlayingAndStoppedMusicDoesNotResume) {
    Audio::playMusic("tone.ogg", true);
    EXPECT_TRUE(Audio::isMusicPlaying());
    Audio::pauseMusic();
    EXPECT_FALSE(Audio::isMusicPlaying());
    Audio::resumeMusic();
    EXPECT_TRUE(Audio::isMusicPlaying());

    // Music started during a pause plays at once, while a resume after a stop has nothing to bring
    // back.
    Audio::pauseMusic();
    Audio::playMusic("tone.ogg", true);
    EXPECT_TRUE(Audio::isMusicPlaying());
    Audio::stopMusic();
    Audio::resumeMusic();
    EXPECT_FALSE(Audio::isMusicPlaying());
}

TEST_P(AudioTest, ABadFileIsLoggedOnceAndStaysSilent) {
    // The driver's name is part of the file name, so the two runs never ask for the same absent
    // file and a report in one cannot stand in for the other's.
    std::vector<std::string> badFiles{GetParam() + "-absent.ogg"};
    // Damage shows only when a file is decoded, which takes a working device.
    if (GetParam() == "dummy") {
        badFiles.emplace_back("damaged.ogg");
        Files::writeAtomically(folder.path() + "/damaged.ogg", "OggS and then nonsense");
    }
    for (const auto& file : badFiles) {
        // The file is tried as an effect and as music, yet the log may hold just one line for it.
        EXPECT_EQ(Audio::playEffect(file), 0);
        Audio::playMusic(file, true);
        EXPECT_FALSE(Audio::isMusicPlaying());
        EXPECT_THAT(log.lines(), Contains("Missing sound: " + file).Times(1));
    }
    EXPECT_GT(Audio::playEffect("tone.ogg"), 0);
}

TEST_P(AudioTest, AnEffectQuietForAMinuteIsLetGoUnlessHeardAndPlaysAgain) {
    WallClock::set(1'800'000'000'000);
    const int tone = Audio::playEffect("tone.ogg");
    const size_t oneEffect = Audio::heldBytes();
    // Without a device this size is 0, and the multiples below hold as 0 = 0.
    EXPECT_EQ(oneEffect > 0, GetParam() == "dummy") << "a device decodes; without one nothing is held";
    EXPECT_GT(Audio::playEffect("loop.ogg", true), 0);
    Audio::stopEffect(tone);

    WallClock::advance(59);
    Audio::playEffect("click.ogg");
    EXPECT_EQ(Audio::heldBytes(), 3 * oneEffect);
    // The tone was last played 61 seconds ago and the first click 2 seconds ago.
    WallClock::advance(2);
    Audio::playEffect("click.ogg");
    EXPECT_EQ(Audio::heldBytes(), 2 * oneEffect) << "the tone goes; the loop is still heard, the click just played";

    EXPECT_GT(Audio::playEffect("tone.ogg"), 0);
    EXPECT_EQ(Audio::heldBytes(), 3 * oneEffect);
    EXPECT_THAT(log.lines(), Each(Not(HasSubstr("Missing sound"))));
}

INSTANTIATE_TEST_SUITE_P(Devices, AudioTest, testing::Values("dummy", "none"));

}  // namespace
}  // namespace kx
