// Waiting, repeating and looking.
#include "engine/io/Settings.h"
#include "tests/driver/client/Client.h"
#include "tests/driver/client/Journal.h"
#include "tests/driver/client/Network.h"
#include "tests/driver/client/Target.h"
#include "tests/driver/client/Tree.h"

namespace drive {
namespace {

constexpr double kLongPatience = 60;
/// Long enough for a window to open or close.
constexpr double kShotDelay = 0.6;
/// What has not happened by then is taken not to happen.
constexpr double kGrace = 0.5;

Words takeRest(Words& words) {
    return std::exchange(words, Words(""));
}

void awaitExpectation(Words& words, double patience) {
    // The limit is taken out first, or it would stay among the words of the expectation.
    const double limit = words.takeOption("within").value_or(patience);
    eventually([expectation = takeRest(words)] { check(expectation); }, limit);
}

const Step kExpect("expect", "EXPECTATION [within SECONDS]", [](Words& words) { awaitExpectation(words, kPatience); });
const Step kExpectNot("expect not", "EXPECTATION", [](Words& words) {
    // A past event cannot be waited away, and one that is still to come needs its chance.
    Words denial("not " + words.line());
    // Looks for an expectation registered with "not" in its name, such as "not toast". The lookup
    // works on a copy, so that the denial stays whole for check().
    if (Words probe = denial; Expectation::take(probe)) {
        takeRest(words);
        runFor(kGrace);
        return check(denial);
    }
    const double limit = words.takeOption("within").value_or(kPatience);
    eventually(
        [expectation = takeRest(words)] {
            // One moment at which the expectation fails is enough here; while it holds, this fails
            // and is tried again.
            if (succeedsNow([&] { check(expectation); })) fail("it holds: {}", expectation.line());
        },
        limit);
});
const Step kWait("wait", "SECONDS", [](Words& words) { runFor(words.number()); });
const Step kWaitUntil("wait until", "EXPECTATION [within SECONDS]",
                      [](Words& words) { awaitExpectation(words, kLongPatience); });

const Step kKeep("keep", "STEP until EXPECTATION [within SECONDS]", [](Words& words) {
    const double limit = words.takeOption("within").value_or(kLongPatience);
    const Words step = words.takeUntil("until");
    const Words goal = takeRest(words);
    const double deadline = playTime() + limit;
    // The goal is looked at first, so if it holds already the step is not run at all.
    while (!succeedsNow([&] { check(goal); })) {
        // Checked once more outside succeedsNow(), so that the goal's own failure is what gets
        // reported.
        if (playTime() >= deadline) return check(goal);
        // The result is dropped: a step that cannot be done yet is tried again in the next round.
        succeedsNow([&] { runStep(step); });
        runFrame();
    }
});
const Step kIf("if", "EXPECTATION then STEP", [](Words& words) {
    const Words condition = words.takeUntil("then");
    const Words step = takeRest(words);
    // The condition gets one look, without waiting; if it does not hold, the step is skipped and
    // nothing fails.
    if (succeedsNow([&] { check(condition); })) runStep(step);
});
const Step kCannot("cannot", "STEP", [](Words& words) {
    const Words step = takeRest(words);
    // The step is really run, so where it succeeds its effects stay although this fails.
    if (succeedsNow([&] { runStep(step); })) fail("it can be done");
});

const Step kShot("shot", "NAME [now]", [](Words& words) {
    const std::string name = words.text();
    // The delay counts from the last act, not from now: 0.2 seconds after it, 0.4 more are run.
    if (!words.accept("now")) runFor(journal().lastActTime() + kShotDelay - playTime());
    saveShot(name);
});
const Step kTree("tree", "[all] [TARGET]", [](Words& words) {
    const Detail detail = words.accept("all") ? Detail::All : Detail::Shown;
    fmt::print(stderr, "{}", words.empty() ? describeStage(detail) : describe(Target(words.raw()).node(), detail));
});

const Step kAllow("allow", "LOG-LINE", [](Words& words) { journal().allow(words.text()); });
const Step kForget("forget", "", [](Words&) { journal().forget(); });
const Step kDelay("server delay", "ACTION SECONDS", [](Words& words) {
    const std::string action = words.text();
    delayReply(action, static_cast<float>(words.number()));
});
const Step kSetting("setting", "KEY JSON", [](Words& words) {
    const std::string key = words.text();
    const Json::Value value = words.json();
    if (value.isBool()) return kx::Settings::setBool(key, value.asBool());
    // The JSON type picks the setter: true is stored as a boolean, 3 as an integer and "3" as
    // text.
    value.isInt() ? kx::Settings::setInt(key, value.asInt()) : kx::Settings::setText(key, value.asString());
});

}  // namespace
}  // namespace drive
