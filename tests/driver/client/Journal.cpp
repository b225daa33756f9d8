/*
 * Collects what happens in a client as one growing list of timed events, which expectations later
 * search. Once `open` has run, the log and the sounds feed it through `note`, as other code does
 * directly; `claim` and `deny` judge events by kind, text and whether they are ticked off. Events
 * are never removed, so positions in the list stay valid and the summaries see everything. The
 * mutex is not recursive: whatever runs under it, a `Test` included, must not log, since a log
 * line comes back into `note`.
 */
#include "tests/driver/client/Journal.h"

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/scene/Director.h"
#include "tests/driver/client/Client.h"
#include "tests/driver/client/Tree.h"

namespace drive {
namespace {

/// How the log lines begin that tell of something the pack lacks, or of a broken assumption.
constexpr std::array kFaults{"Missing ", "Assert failed", "getStaticString no key", "getArrayStringByIndex",
                             "no dialog"};
constexpr size_t kRecentEvents = 20;
constexpr size_t kLongestShownLine = 220;

std::string lastOf(const std::vector<std::string>& lines, size_t count) {
    std::string text;
    // `last` must not be asked for more than there is, hence the `min`: of 5 lines, a count of 20
    // takes all 5.
    for (const auto& line : std::span(lines).last(std::min(count, lines.size()))) {
        text += line.substr(0, kLongestShownLine) + '\n';
    }
    return text;
}

}  // namespace

Journal& journal() {
    return kx::singleton<Journal>();
}

std::string Journal::Event::line() const {
    return fmt::format("{:7.2f} {:5} {}", time, kind, text);
}

void Journal::open(const std::filesystem::path& file, bool echo) {
    // Opened before the sink is set, since a log line is written as soon as it arrives. Appending
    // keeps what the file already holds.
    file_.open(file, std::ios::app);
    echo_ = echo;
    kx::setLogSink([this](std::string_view line) { note("log", std::string(line)); });
    kx::Audio::setMonitor([this](std::string_view sound) { note("sound", std::filesystem::path(sound).stem()); });
}

void Journal::note(std::string kind, std::string text) {
    const std::scoped_lock lock(mutex_);
    const Event& event = events_.emplace_back(Event{std::move(kind), std::move(text), playTime()});
    // `endl` flushes each line, so the file is up to date even if the process crashes.
    file_ << event.line() << std::endl;
    if (echo_ && event.kind != "step") fmt::print(stderr, "{}\n", event.line().substr(0, kLongestShownLine));
}

void Journal::noteToasts() {
    const kx::Node* scene = kx::Director::instance().runningScene();
    if (!scene) return;
    // The references are weak, so a new toast at a dead one's address still counts as new.
    std::erase(toasts_, nullptr);
    for (const auto& layer : scene->children()) {
        if (className(*layer) != "WeakTips") continue;
        for (const auto& toast : layer->children()) {
            if (std::ranges::count(toasts_, toast.get(), &kx::WeakRef<kx::Node>::get) > 0) continue;
            toasts_.emplace_back(toast.get());
            note("toast", textOf(*toast));
        }
    }
}

void Journal::claim(std::string_view kind, std::string_view wanted, const Test& test) {
    const std::scoped_lock lock(mutex_);
    // One event serves one claim: expecting the same thing twice takes two events.
    for (Event& event : events_) {
        if (event.kind != kind || event.claimed || !test(event.text)) continue;
        event.claimed = true;
        return;
    }
    fail("no new \"{} {}\" in the journal", kind, wanted);
}

void Journal::deny(std::string_view kind, const Test& test) {
    const std::scoped_lock lock(mutex_);
    // Right after an act the index equals the size, which gives an empty span.
    for (const Event& event : std::span(events_).subspan(firstSinceAct_)) {
        if (event.kind == kind && !event.claimed && test(event.text)) fail("it happened: {}", event.line());
    }
}

void Journal::playerActs() {
    const std::scoped_lock lock(mutex_);
    firstSinceAct_ = events_.size();
    lastActTime_ = playTime();
}

void Journal::forget() {
    const std::scoped_lock lock(mutex_);
    for (Event& event : events_) event.claimed = true;
}

void Journal::allow(std::string pattern) {
    allowed_.push_back(std::move(pattern));
}

std::string Journal::faults() {
    const std::scoped_lock lock(mutex_);
    std::set<std::string_view> seen;
    std::string_view step = "the launch";
    std::string text;
    for (const Event& event : events_) {
        if (event.kind == "step") step = event.text;
        const auto begins = [&](const char* start) { return event.text.starts_with(start); };
        const auto allows = [&](const std::string& pattern) { return fits(event.text, pattern); };
        // `insert` comes last, so only real faults enter the set. A text logged during three steps
        // is listed once, under the first.
        if (event.kind == "log" && std::ranges::any_of(kFaults, begins) && std::ranges::none_of(allowed_, allows) &&
            seen.insert(event.text).second) {
            text += fmt::format("    {}   (during: {})\n", event.text, step);
        }
    }
    return text;
}

std::string Journal::recentLines() {
    const std::scoped_lock lock(mutex_);
    std::vector<std::string> lines;
    // Sounds are dropped before counting, so they take none of the 20 places.
    for (const Event& event : events_) {
        if (event.kind != "sound") lines.push_back(event.line());
    }
    return lastOf(lines, kRecentEvents);
}

}  // namespace drive
