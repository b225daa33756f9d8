/*
 * Plays journeys line by line: a line that is a stage step acts here, and any other known step
 * goes to the current device's client, or waits for its launch. Time is counted in frames, not
 * read from the machine's clock: while a client carries out an order it calls back for its frames,
 * and each callback moves the other clients, the frame counts and the server on together. A step
 * that does not hold throws, and playJourney turns that into a report and false.
 */
#include "tests/driver/stage/Stage.h"

#include <fstream>
#include <utility>

#include "BuildPaths.h"
#include "tests/controls/ServerControls.h"
#include "tests/driver/stage/HostileUpdates.h"

namespace drive {
namespace {

namespace fs = std::filesystem;

/// Wednesday 12 March 2025, 10:00.
constexpr std::int64_t kFirstDate = 1741773600;
constexpr size_t kDeepestInclude = 16;

// The search goes on behind the inserted text, so an argument that contains its own mark, such as
// "a$1" for $1, is put in once and does not loop.
std::string withArguments(std::string line, const std::vector<std::string>& arguments) {
    for (size_t index = 0; index < arguments.size(); ++index) {
        const std::string mark = fmt::format("${}", index + 1);
        for (size_t at = 0; (at = line.find(mark, at)) != std::string::npos; at += arguments[index].size()) {
            line.replace(at, mark.size(), arguments[index]);
        }
    }
    return line;
}

}  // namespace

Stage::Stage(Options options) : options_(std::move(options)), dateSet_(kFirstDate) {
    // Only the options are settled here; the server itself starts when something first needs it.
    serverOptions_ = {.pack = options_.pack, .data = scratchFolder() / "server", .address = privateLoopbackAddress()};
    fs::create_directories(serverOptions_.data);
    fs::create_directories(options_.shots);
    // Leftovers of an earlier run would pass for this run's failure; other pictures stay.
    for (const auto& entry : fs::directory_iterator(options_.shots)) {
        if (entry.path().filename() == "failure.png" || entry.path().extension() == ".log") fs::remove(entry);
    }
    // device() looks up the current name with at(), so one device has to exist from the start.
    useDevice("player");
}

// Defined here because the header only declares the server types, and their unique_ptr members
// need them complete to delete them.
Stage::~Stage() = default;

void Stage::setUpdateServer(std::unique_ptr<HostileUpdates> server) {
    updateServer_ = std::move(server);
}

bool Stage::playJourney(const fs::path& file) {
    try {
        playFile(file, {});
        // Closing is part of the test: a client that ended badly, or steps still waiting for a
        // launch, fail the journey here. The names come from the map itself, so useDevice adds
        // nothing to it during the loop.
        for (const auto& [name, device] : devices_) {
            useDevice(name);
            closeGame();
        }
    } catch (const std::exception& error) {
        report(error.what());
        return false;
    }
    fmt::print("{} holds ({:.1f} s of play)\n", file.filename().string(), frames_ * kFrameSeconds);
    return true;
}

void Stage::include(const std::string& name, const std::vector<std::string>& arguments) {
    // Each file in play holds one line, the journey's own included, so a journey can nest 16
    // shared files; the 17th finds 17 lines and is refused.
    if (linesInPlay_.size() > kDeepestInclude) throw Fatal("the includes go round in a circle");
    playFile(fs::path(KELVORAXE_JOURNEYS_DIR) / "shared" / (name + ".steps"), arguments);
}

void Stage::playFile(const fs::path& file, const std::vector<std::string>& arguments) {
    std::ifstream lines(file);
    // A folder can open as a stream on Linux, hence the second test.
    if (!lines || !fs::is_regular_file(file)) throw Fatal("cannot read " + file.string());
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        line = withArguments(line, arguments);
        // Pushed before the step runs and popped only when it succeeds, so an exception leaves the
        // whole trail of includes for the report.
        linesInPlay_.push_back(fmt::format("{}:{}: {}", file.filename().string(), ++number, line));
        if (const Words words(line); !words.empty()) {
            if (options_.verbose) fmt::print(stderr, "> {}\n", linesInPlay_.back());
            run(words);
        }
        linesInPlay_.pop_back();
    }
}

void Stage::run(Words words) {
    if (const StageStep* step = StageStep::take(words)) {
        step->action(*this, words);
        words.finish();
    } else if (Words probe = words; !Step::take(probe)) {
        throw Fatal("no such step; kelvoraxe-drive --steps lists them");
    } else if (device().process) {
        Json::Value details;
        details["line"] = words.line();
        order(device(), "step", details);
    } else {
        device().earlySteps.push_back(words.line());
    }
}

Json::Value Stage::ask(const std::string& line) {
    if (!device().process) throw Fatal("the game is not running");
    Json::Value details;
    details["line"] = line;
    return order(device(), "step", details);
}

void Stage::useDevice(const std::string& name) {
    currentDevice_ = name;
    if (devices_.contains(name)) return;
    devices_[name] = {.name = name, .dataFolder = scratchFolder() / "devices" / name};
    fs::create_directories(device().dataFolder);
}

void Stage::launch(const std::string& testScene) {
    if (device().process) throw Fatal("the game is already running");
    // A test scene starts no server, and one that was stopped on purpose stays down, so that the
    // game can be launched without it.
    if (testScene.empty() && !serverStopped_) startServer();
    Json::Value details;
    details["account"] = device().name;
    details["size"] = device().windowSize;
    details["data"] = device().dataFolder.string();
    details["pack"] = (device().package.empty() ? options_.pack : device().package).string();
    details["shots"] = options_.shots.string();
    details["verbose"] = options_.verbose;
    details["address"] = serverOptions_.address;
    details["scene"] = testScene;
    details["pace"] = linkPace_;
    // The exchange empties the list, so a later launch on this device does not repeat these steps.
    for (const auto& line : std::exchange(device().earlySteps, {})) details["steps"].append(line);
    device().process = std::make_unique<ClientProcess>();
    order(device(), "launch", details);
}

void Stage::closeGame() {
    // Steps wait only while no client runs, so any left here were never played, and passing over
    // them would let the journey hold wrongly.
    if (!device().earlySteps.empty()) throw Fatal("no game was started for: " + device().earlySteps.front());
    if (!device().process) return;
    order(device(), "close");
    // The device lets go of its process before the outcome is checked, so after a bad end it
    // counts as not running and can be launched again.
    const std::string trouble = std::exchange(device().process, nullptr)->end();
    if (!trouble.empty()) throw Fatal("the client ended badly: " + trouble);
}

ServerControls& Stage::controls() {
    if (serverStopped_) throw Fatal("the server is stopped");
    startServer();
    return *controls_;
}

void Stage::startServer() {
    // Clears an earlier stop even when called directly; while the server is up, a further call
    // leaves it as it is.
    serverStopped_ = false;
    if (!controls_) controls_ = std::make_unique<ServerControls>(serverOptions_, epochSeconds());
}

void Stage::stopServer() {
    // The options outlive the server, so the next start uses the same data folder and address
    // unless a step changes them.
    serverStopped_ = true;
    controls_.reset();
}

int Stage::roleId() {
    if (!device().fixture) throw Fatal("this needs a role from \"fixture\" or \"start\"");
    return device().fixture->roleId;
}

std::int64_t Stage::epochMilliseconds() const {
    // Worked out from the whole frame count, so rounding does not add up: at 60 frames a second,
    // say, one frame gives 16 ms and three give 50, not 48.
    return dateSet_ * 1000 + framesSinceDate_ * 1000 / kFramesPerSecond;
}

std::int64_t Stage::epochSeconds() const {
    return epochMilliseconds() / 1000;
}

void Stage::setDate(std::int64_t epochSeconds) {
    dateSet_ = epochSeconds;
    // Frames played before the change would otherwise be added to the new date; `frames_` runs on,
    // as it measures the whole play.
    framesSinceDate_ = 0;
    if (controls_) controls_->setDate(epochSeconds);
}

Json::Value Stage::order(Device& device, const char* what, Json::Value details) {
    details["order"] = what;
    // The client is told the stage's time with each order, and again in tick's answer after each
    // frame.
    details["now"] = epochMilliseconds();
    return device.process->order(details, [this] { return tick(); });
}

/// The current client has run a frame: the other clients and the server follow.
Json::Value Stage::tick() {
    // The other clients go first, so their order still carries the time before this frame, while
    // the answer below carries the time after it.
    for (auto& [name, other] : devices_) {
        if (name != currentDevice_ && other.process) order(other, "frame");
    }
    ++frames_;
    ++framesSinceDate_;
    // With the server stopped, time still passes for the clients.
    if (controls_) {
        controls_->advance(kFrameSeconds);
        controls_->server().poll();  // Reads what was already waiting on a connection that has just been accepted.
    }
    Json::Value answer;
    answer["now"] = epochMilliseconds();
    return answer;
}

void Stage::report(const std::string& why) {
    if (device().process && device().process->isAlive()) {
        try {
            order(device(), "report");
        } catch (const Fatal&) {
            // What went wrong first is the news.
        }
    }
    fmt::print(stderr, "\nFAILED after {:.1f} s of play\n", frames_ * kFrameSeconds);
    for (const auto& line : linesInPlay_) fmt::print(stderr, "{}\n", line);
    fmt::print(stderr, "  {}\n", why);
}

}  // namespace drive
