#include "tests/driver/client/Client.h"

#include <unistd.h>

#include <atomic>
#include <fstream>

#include "core/app/DesignResolution.h"
#include "core/startup/Downloader.h"
#include "desktop/KeyFingers.h"
#include "desktop/Window.h"
#include "engine/base/Singleton.h"
#include "engine/base/VisualRandom.h"
#include "engine/base/WallClock.h"
#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "engine/shell/Runtime.h"
#include "tests/driver/client/Journal.h"
#include "tests/driver/client/Network.h"
#include "tests/driver/client/ScriptedShell.h"
#include "tests/driver/client/Tree.h"

namespace drive {
namespace {

namespace Runtime = kx::Runtime;
using kx::Director;

struct Session {
    Link link{Link::kClientDescriptor};
    std::filesystem::path shots;
    kx::Size windowSize;
    std::unique_ptr<ScriptedShell> shell;
    std::unique_ptr<desktop::Window> window;  // Made for the first shot: nothing else needs a rasteriser.
    std::int64_t residentWithContext = 0;
    std::int64_t residentFileWithContext = 0;
    desktop::KeyFingers keyFingers;
    std::atomic<int> frames = 0;  // Read by the journal, whichever thread logs.
    bool impatient = false;
    bool closed = false;
    bool rasterises = false;  // Every frame, as a phone does, so that the GL driver holds what it would there.
    Json::Value news;
    std::string atFirstFault;  // The report as it was after the step that left the first fault in the log.
};

Session& session() {
    return kx::singleton<Session>();
}

/// A field of /proc/self/status that counts kilobytes.
std::int64_t statusBytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        constexpr std::int64_t kKilobyte = 1024;
        if (line.starts_with(field)) return std::stoll(line.substr(field.size())) * kKilobyte;
    }
    throw Fatal("the system does not tell the resident memory");
}

/// Shows a test scene with none of the game's start-up.
class SceneApplication : public kx::Application {
public:
    explicit SceneApplication(Words name) : scene_(TestScene::take(name)) {
        if (!scene_) throw Fatal("no such scene; kelvoraxe-drive --steps lists them");
    }

    void onLaunch() override {
        kx::applyDesignResolution();
        Director::instance().showScene(scene_->action());
    }

private:
    const TestScene* scene_;
};

void runOwnFrame() {
    if (!Runtime::isStarted()) throw Fatal("the game has not been started");
    ++session().frames;
    if (Runtime::hasEnded()) return;
    session().keyFingers.update();
    session().shell->deliverAnswers(Runtime::application());
    settle();
    const bool rasterises = session().rasterises && session().window;
    Runtime::frame(kFrameSeconds, rasterises ? kx::Painting::Full : kx::Painting::WithoutRasterising);
    settle();
    journal().noteToasts();
}

void launch(const Json::Value& order) {
    const std::string account = order["account"].asString();
    const std::string address = order["address"].asString();
    const std::string scene = order["scene"].asString();
    const kx::LaunchOptions options{order["pack"].asString(), order["data"].asString(), "http://" + address + ":8282"};
    session().shots = order["shots"].asString();
    session().windowSize = desktop::parseWindowSize(order["size"].asString()).value();
    session().shell = std::make_unique<ScriptedShell>(account, options.dataFolder);
    journal().open(session().shots / (account + ".log"), order["verbose"].asBool());
    watchNetwork(address);
    kx::VisualRandom::seed(1);
    srand48(1);
    kx::Files::setWritablePath(options.dataFolder);
    kx::Downloader::setPace(kx::TransferPace{}.faster(order["pace"].asInt()));
    for (const Json::Value& line : order["steps"]) runStep(Words(line.asString()));

    auto application = scene.empty() ? kx::createApplication() : std::make_unique<SceneApplication>(Words(scene));
    Runtime::start(*session().shell, std::move(application), options, session().windowSize);
    runFrame();
}

/// What is on screen, what happened lately and the faults so far, with a screenshot.
std::string describeNow() {
    std::string text =
        fmt::format("--- On screen\n{}--- Lately\n{}", describeStage(Detail::Shown), journal().recentLines());
    if (const auto faults = journal().faults(); !faults.empty()) text += fmt::format("--- Faults\n{}", faults);
    return text + fmt::format("--- Screenshot: {}\n", saveShot("failure"));
}

/// Once the game is closed, it is the screen after the step that left the first fault.
void report() {
    if (!Runtime::isStarted()) return;
    fmt::print(stderr, "{}", session().closed ? session().atFirstFault : describeNow());
}

/// After each step: the report is taken at the first fault, and the driver hears of the faults.
void noteFaults() {
    std::string faults = journal().faults();
    if (faults.empty()) return;
    if (session().atFirstFault.empty()) session().atFirstFault = describeNow();
    session().news["faults"] = std::move(faults);
}

/// A journey plays on after a fault, so that one run shows all that a screen lacks; they fail it only now.
void closeGame() {
    Runtime::stop();
    session().closed = true;
    if (const auto faults = journal().faults(); !faults.empty()) throw Fatal("the log has faults:\n" + faults);
}

void carryOut(const Json::Value& order) {
    kx::WallClock::set(order["now"].asInt64());
    const std::string what = order["order"].asString();
    if (what == "report") return report();
    if (what == "launch") {
        launch(order);
        noteFaults();
    }
    if (what == "frame") runOwnFrame();
    if (what == "close") closeGame();
    if (what == "step") {
        journal().note("step", order["line"].asString());
        runStep(Words(order["line"].asString()));
        noteFaults();
    }
}

}  // namespace

void runFrame() {
    runOwnFrame();
    Json::Value tick;
    tick["tick"] = true;
    session().link.send(tick);
    const auto answer = session().link.receive();
    // The line closes in the middle of a step when another client has failed, which has been reported.
    if (!answer) _exit(EXIT_FAILURE);
    if (answer->isMember("order")) {
        report();
        _exit(EXIT_FAILURE);
    }
    kx::WallClock::set((*answer)["now"].asInt64());
}

void runFor(double seconds) {
    for (auto frames = std::lround(seconds * kFramesPerSecond); frames > 0; --frames) runFrame();
}

double playTime() {
    return session().frames * kFrameSeconds;
}

void eventually(const std::function<void()>& attempt, double limitSeconds) {
    for (const double deadline = playTime() + limitSeconds;; runFrame()) {
        try {
            return attempt();
        } catch (const Failure&) {
            if (session().impatient || playTime() >= deadline) throw;
        }
    }
}

bool succeedsNow(const std::function<void()>& attempt) {
    const bool wasImpatient = std::exchange(session().impatient, true);
    bool succeeded = true;
    try {
        attempt();
    } catch (const Failure&) {
        succeeded = false;
    }
    session().impatient = wasImpatient;
    return succeeded;
}

void runStep(Words words) {
    const Step* step = Step::take(words);
    if (!step) throw Fatal("no such step of a client: " + words.line());
    step->action(words);
    words.finish();
}

void check(Words expectation) {
    const Expectation* known = Expectation::take(expectation);
    if (!known) throw Fatal("no such expectation; kelvoraxe-drive --steps lists them");
    known->action(expectation);
    expectation.finish();
}

void tellDriver(Json::Value news) {
    session().news = std::move(news);
}

void openWindow() {
    if (session().window) return;
    session().window = std::make_unique<desktop::Window>(session().windowSize);
    // A context takes its framebuffer and its rasteriser's buffers with the first frame: those are the driver's too.
    kx::Renderer& renderer = kx::Renderer::instance();
    renderer.beginFrame(session().window->frameSize(), true);
    renderer.endFrame();
    renderer.readPixels();
    session().residentWithContext = residentBytes();
    session().residentFileWithContext = residentFileBytes();
}

void drawEveryFrame() {
    openWindow();
    session().rasterises = true;
}

std::int64_t residentBytes() {
    return statusBytes("VmRSS:");
}

std::int64_t residentBytesWithContext() {
    return session().residentWithContext;
}

std::int64_t residentFileBytes() {
    return statusBytes("RssFile:");
}

std::int64_t residentFileBytesWithContext() {
    return session().residentFileWithContext;
}

std::string saveShot(const std::string& name) {
    openWindow();
    Director::instance().paint();
    std::string path = session().shots / (name + ".png");
    if (!kx::Renderer::instance().readPixels().savePng(path)) throw Fatal("cannot write " + path);
    return path;
}

void loseContext() {
    if (session().window) session().window->replaceContext();
    Runtime::contextRestored();
}

desktop::KeyFingers& keyFingers() {
    return session().keyFingers;
}

int serveAsClient() {
    while (const auto order = session().link.receive()) {
        Json::Value answer;
        answer["done"] = true;
        try {
            carryOut(*order);
        } catch (const std::exception& error) {
            answer["failure"] = error.what();
        }
        if (!session().news.isNull()) answer["news"] = std::exchange(session().news, {});
        session().link.send(answer);
    }
    return EXIT_SUCCESS;
}

}  // namespace drive
