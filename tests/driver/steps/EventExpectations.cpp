// Expectations about what has happened, and about the state of the device.
#include "engine/audio/Audio.h"
#include "engine/io/Settings.h"
#include "engine/shell/Runtime.h"
#include "tests/driver/client/Client.h"
#include "tests/driver/client/Journal.h"

namespace drive {
namespace {

/// Defines "KIND ..." and "not KIND ..." for one kind of the journal's events.
class EventExpectation {
public:
    using ReadTest = std::function<Journal::Test(Words&)>;

    // Both lambdas copy what they capture, since they run after the constructor's arguments are
    // gone.
    EventExpectation(const std::string& kind, const std::string& parameters, const ReadTest& readTest)
        : happened_(kind, parameters,
                    [=](Words& words) {
                        // The wording is taken before readTest() consumes it.
                        const std::string wanted = words.line();
                        const Journal::Test test = readTest(words);
                        // Comes before the claim: if it throws, no event has been claimed.
                        words.finish();
                        journal().claim(kind, wanted, test);
                    }),
          didNot_("not " + kind, parameters, [=](Words& words) { journal().deny(kind, readTest(words)); }) {}

private:
    Expectation happened_;
    // Registered under a name that starts with "not ", which is how "expect not" finds it and
    // checks it once after a pause instead of retrying.
    Expectation didNot_;
};

Journal::Test textFits(Words& words) {
    // The pattern is read now, because the returned test runs later and must not depend on the
    // words; without words, "*" stands in.
    return [pattern = words.empty() ? "*" : words.text()](const std::string& text) { return fits(text, pattern); };
}

/// The event starts with `prefix`; if the words go on with JSON, the rest of the event includes that.
Journal::Test startsAndIncludes(std::string prefix, Words& words) {
    const auto wanted = words.empty() ? std::nullopt : std::optional(words.json());
    return [prefix = std::move(prefix), wanted](const std::string& text) {
        if (!text.starts_with(prefix)) return false;
        // What follows the prefix is parsed as JSON, and text that does not parse counts as null.
        // If no JSON was given, the prefix alone decides.
        return !wanted || includes(parseJson(text.substr(prefix.size())).value_or(Json::nullValue), *wanted);
    };
}

const EventExpectation kSent("sent", "ACTION [JSON]",
                             [](Words& words) { return startsAndIncludes(words.text() + ' ', words); });
const EventExpectation kReply("reply", "ACTION CODE [JSON]", [](Words& words) {
    // Read in a statement of its own, because function arguments have no fixed order of
    // evaluation. "reply PveEnter 1" gives the prefix "PveEnter 1 ", whose last space keeps it
    // from matching code 10.
    const std::string action = words.text();
    return startsAndIncludes(fmt::format("{} {} ", action, words.integer()), words);
});
const EventExpectation kToast("toast", "[TEXT]", textFits);
const EventExpectation kLog("log", "TEXT", textFits);
const EventExpectation kSound("sound", "[NAME]", textFits);
const EventExpectation kSdk("sdk", "CALL", textFits);

const Expectation kSetting("setting", "KEY TEXT", [](Words& words) {
    const std::string value = kx::Settings::describe(words.text());
    if (!fits(value, words.text())) fail("it is {:?}", value);
});
const Expectation kMusic("music", "", [](Words&) {
    if (!kx::Audio::isMusicPlaying()) fail("no music is playing");
});
const Expectation kQuit("quit", "", [](Words&) {
    if (!kx::Runtime::hasEnded()) fail("the game is still running");
});

}  // namespace
}  // namespace drive
