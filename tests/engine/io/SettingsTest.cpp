/*
 * Checks that Settings keeps values in memory, writes them to a JSON file on flush and reads that
 * file again on reload. Settings is shared by the whole process, so the fixture points it at an
 * empty folder and reloads before each test.
 */
#include "engine/io/Settings.h"

#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

namespace kx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct SettingsTest : testing::Test {
    SettingsTest() {
        // The path comes first, since the reload reads from it and so drops what an earlier test
        // left in memory.
        Files::setWritablePath(folder.path());
        Settings::reload();
    }

    support::TemporaryFolder folder;
    support::LogCapture log;
};

TEST_F(SettingsTest, OnlyFlushedValuesSurviveAndTheWrongKindGivesTheFallback) {
    Settings::setInt("volume", 80);
    Settings::setBool("music", false);
    Settings::setText("name", "剑 \"quoted\"\n");
    ASSERT_TRUE(Settings::flush());
    // Never flushed, so the reload brings back 80.
    Settings::setInt("volume", 5);
    Settings::reload();

    EXPECT_EQ(Settings::getInt("volume"), 80);
    EXPECT_FALSE(Settings::getBool("music", true));
    EXPECT_EQ(Settings::getText("name"), "剑 \"quoted\"\n");
    // "name" holds text, so asking for a number gives the fallback.
    EXPECT_EQ(Settings::getInt("name", 7), 7);
    EXPECT_EQ(Settings::getText("absent", "none"), "none");
    EXPECT_THAT(log.lines(), ElementsAre());
}

TEST_F(SettingsTest, ADamagedFileIsLoggedOnceAndReplaced) {
    // An object cut short, valid JSON that is no object, and 5000 brackets opened and never
    // closed.
    for (const std::string& damage : {std::string("{\"volume\": 8"), std::string("[1]"), std::string(5000, '[')}) {
        // A fresh capture in each round counts that round's lines alone. The second reload reads
        // the replaced file and must add none.
        const support::LogCapture damageLog;
        Files::writeAtomically(folder.path() + "/settings.json", damage);
        Settings::reload();
        EXPECT_EQ(Settings::getInt("volume", 30), 30);
        Settings::setInt("volume", 1);
        Settings::flush();
        Settings::reload();
        EXPECT_EQ(Settings::getInt("volume"), 1);
        EXPECT_THAT(damageLog.lines(), ElementsAre(HasSubstr("settings.json")));
    }
}

TEST_F(SettingsTest, AFailedWriteIsReported) {
    // A plain file stands where a folder would be needed, so the write fails whatever the user's
    // permissions are.
    Files::writeAtomically(folder.path() + "/file", "");
    Files::setWritablePath(folder.path() + "/file/below");
    Settings::setInt("volume", 1);
    EXPECT_FALSE(Settings::flush());
    EXPECT_EQ(Settings::getInt("volume"), 1);
}

}  // namespace
}  // namespace kx
