// Starting and restarting games, the calendar, and playing other files.
#include <ctime>

#include "desktop/Window.h"
#include "tests/controls/ServerControls.h"
#include "tests/driver/stage/Stage.h"

namespace drive {
namespace {

// Installs the fixture under the current device's name and keeps the result on the device, where
// later steps find it. A profession left out counts as 1.
void installFixture(Stage& stage, Words& words) {
    const std::string fixture = words.text();
    const int profession = words.empty() ? 1 : words.integer();
    stage.device().fixture = stage.controls().server().installFixture(fixture, stage.device().name, profession);
}

const StageStep kFixture("fixture", "FIXTURE [PROFESSION]", installFixture);
const StageStep kStart("start", "[FIXTURE [PROFESSION]]", [](Stage& stage, Words& words) {
    // A bare "start" installs nothing and launches with the fixture that the device already has.
    if (!words.empty()) installFixture(stage, words);
    stage.launch();
    stage.include("log-in");
});
const StageStep kLaunch("launch", "", [](Stage& stage, Words&) { stage.launch(); });
const StageStep kScene("scene", "NAME", [](Stage& stage, Words& words) { stage.launch(words.text()); });
const StageStep kClose("close game", "", [](Stage& stage, Words&) { stage.closeGame(); });
const StageStep kRestart("restart", "", [](Stage& stage, Words&) {
    stage.closeGame();
    stage.launch();
});
const StageStep kClient("client", "NAME", [](Stage& stage, Words& words) { stage.useDevice(words.text()); });
const StageStep kSize("size", "WxH", [](Stage& stage, Words& words) {
    if (stage.device().process) throw Fatal("the size is chosen before a launch; say \"close game\" first");
    stage.device().windowSize = words.text();
    if (!desktop::parseWindowSize(stage.device().windowSize)) throw Fatal("that is no size such as 1024x768");
});

/// Sets the calendar fields that `format` names and keeps the others.
void changeDate(Stage& stage, const std::string& text, const char* format) {
    // The present moment fills all fields first, since strptime overwrites just those in its
    // format. At 2030-03-05 15:30:00, "10:00:00" therefore gives 2030-03-05 10:00:00. Both
    // gmtime_r and timegm work in UTC, so the machine's time zone shifts nothing.
    const std::time_t now = stage.epochSeconds();
    std::tm fields{};
    gmtime_r(&now, &fields);
    const char* rest = strptime(text.c_str(), format, &fields);
    // A null means that the text does not match; anything left after the match, as in "10:00:00x",
    // is refused too.
    if (!rest || *rest != '\0') throw Fatal(fmt::format("{} does not read as {}", text, format));
    stage.setDate(timegm(&fields));
}

const StageStep kDate("date", "YYYY-MM-DD [HH:MM:SS]", [](Stage& stage, Words& words) {
    // The date is set before the time is read, because the second call starts again from the
    // stage's clock and must land on the new day.
    changeDate(stage, words.text(), "%Y-%m-%d");
    if (!words.empty()) changeDate(stage, words.text(), "%H:%M:%S");
});
const StageStep kClock("clock", "HH:MM:SS | +SECONDS", [](Stage& stage, Words& words) {
    // A leading plus moves the clock on from now, so "+90" may cross midnight and change the date
    // as well.
    if (words.line().starts_with('+')) return stage.setDate(stage.epochSeconds() + words.integer());
    changeDate(stage, words.text(), "%H:%M:%S");
});

const StageStep kInclude("include", "NAME [ARGUMENT...]", [](Stage& stage, Words& words) {
    const std::string name = words.text();
    std::vector<std::string> arguments;
    while (!words.empty()) arguments.push_back(words.raw());
    stage.include(name, arguments);
});
const StageStep kRepeat("repeat", "TIMES STEP", [](Stage& stage, Words& words) {
    // Each round hands over the same step text. Zero or fewer rounds run nothing.
    for (int left = words.integer(); left > 0; --left) stage.run(words);
    // The remaining words belong to the repeated step, so they are cleared here and do not count
    // as left over from this one.
    words = Words("");
});

}  // namespace
}  // namespace drive
