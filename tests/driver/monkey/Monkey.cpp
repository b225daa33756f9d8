#include "tests/driver/monkey/Monkey.h"

#include <random>
#include <set>

#include "tests/controls/ServerControls.h"

namespace drive {
namespace {

/// Of a hundred steps, so many are a fault of the server and so many a walk into a battle by the game's buttons.
constexpr int kFaultsInAHundred = 8;
constexpr int kBattlesInAHundred = 4;
/// The way home is taken after so many steps, chosen anew each time between these.
constexpr int kShortestRoam = 20;
constexpr int kLongestRoam = 100;
constexpr int kLongestDelaySeconds = 8;

/// Refusals that the client handles in various ways: a bad request, a screen's own, an expired login, others.
constexpr std::array kCodes{1001, 1002, 1003, 1009, 1012, 1020, 1024, 1089, 998, 1074};
constexpr std::array kStatuses{404, 500, 502, 503};
/// Nonsense, nothing, and success with data of the wrong shape.
const std::array<std::string, 3> kGarbles{R"(<html>{"ret":20)", "", R"({"ret":2000,"data":[7,"x"],"sync":3})"};

/// Ways into a battle that a player takes: the missions' icon, or the quest's.
const std::array<std::vector<std::string>, 2> kWaysIntoBattle{{
    {"include open-module 11", "tap Btn_pt", "tap Button_jr"},
    {"tap btn_task", "wait until visible SelectMissionLayer within 20", "tap Btn_pt", "tap Button_jr"},
}};

class Monkey {
public:
    Monkey(Stage& stage, const MonkeyOptions& options) : stage_(stage), options_(options), dice_(options.seed) {}

    bool play();

private:
    int roll(int below) { return std::uniform_int_distribution(0, below - 1)(dice_); }
    void start();
    void restart();
    void injectFault();
    void walkIntoBattle();
    void learn(const Json::Value& news);
    void noteRequests();
    std::string anAction();
    void printSummary() const;

    Stage& stage_;
    const MonkeyOptions& options_;
    std::mt19937 dice_;
    long step_ = 0;
    std::set<std::string> startUpActions_;
    std::set<std::string> actions_;
    std::set<std::string> screens_;
    std::map<std::string, int> faults_;
    std::string scene_;
    bool ended_ = false;
    int restarts_ = 0;
    int waysHome_ = 0;
};

bool Monkey::play() {
    try {
        start();
        long nextHome = kShortestRoam;
        for (step_ = 1; step_ <= options_.steps; ++step_) {
            if (ended_) restart();
            const int deed = roll(100);
            if (deed < kFaultsInAHundred) {
                injectFault();
            } else if (deed < kFaultsInAHundred + kBattlesInAHundred && scene_ == "CityScene") {
                walkIntoBattle();
            } else {
                learn(stage_.ask(fmt::format("monkey act {}", dice_())));
            }
            if (step_ >= nextHome || step_ == options_.steps) {
                if (ended_) restart();
                learn(stage_.ask("monkey home"));
                ++waysHome_;
                nextHome = step_ + kShortestRoam + roll(kLongestRoam - kShortestRoam + 1);
            }
        }
        stage_.closeGame();
    } catch (const std::exception& error) {
        stage_.report(error.what());
        fmt::print(stderr,
                   "The monkey of seed {} failed at step {} of {}. To play it again:\n  {} --monkey {} --steps {} -v\n",
                   options_.seed, step_, options_.steps, options_.program, options_.seed, step_);
        return false;
    }
    printSummary();
    return true;
}

/// Seeds take turns at the two saved roles.
void Monkey::start() {
    stage_.run(Words(options_.seed % 2 == 0 ? "start veteran" : "start newcomer"));
    // Refusing the start-up's own requests would only keep the monkey out; the reconnect dialog's are met below.
    for (const auto& request : stage_.controls().takeRequests()) startUpActions_.insert(request.action);
    scene_ = "CityScene";
}

/// The player pressed "exit" in the back key's dialog, and opens the game again.
void Monkey::restart() {
    stage_.closeGame();
    stage_.run(Words("start"));
    noteRequests();
    scene_ = "CityScene";
    ended_ = false;
    ++restarts_;
}

void Monkey::injectFault() {
    noteRequests();
    if (actions_.empty() || roll(6) == 0) {
        const bool duel = roll(4) == 0;
        stage_.controls().dropSocket(duel ? server::Channel::Duel : server::Channel::Main);
        ++faults_[duel ? "duel socket dropped" : "socket dropped"];
        return;
    }
    const std::string action = anAction();
    switch (roll(4)) {
        case 0:
            stage_.controls().failWithCode(action, kCodes[roll(kCodes.size())]);
            ++faults_["refused"];
            break;
        case 1:
            stage_.controls().failWithStatus(action, kStatuses[roll(kStatuses.size())]);
            ++faults_["HTTP status"];
            break;
        case 2:
            stage_.controls().answerWith(action, kGarbles[roll(kGarbles.size())]);
            ++faults_["garbled"];
            break;
        default:
            stage_.run(Words(fmt::format("server delay {} {}", action, 1 + roll(kLongestDelaySeconds))));
            ++faults_["delayed"];
            break;
    }
}

/// A refused step leaves the monkey wherever it got to.
void Monkey::walkIntoBattle() {
    for (const std::string& line : kWaysIntoBattle[roll(kWaysIntoBattle.size())]) {
        try {
            stage_.run(Words(line));
        } catch (const Fatal&) {
            if (!stage_.device().process->isAlive()) throw;
            stage_.forgetLinesInPlay();
            break;
        }
    }
    learn(stage_.ask("monkey look"));
}

/// A fault in the log ends the play at the step that caused it, while the screen still shows what it caused.
void Monkey::learn(const Json::Value& news) {
    if (news.isMember("faults")) throw Fatal("the log has faults:\n" + news["faults"].asString());
    for (const Json::Value& screen : news["screens"]) {
        if (screen != "none") screens_.insert(screen.asString());
    }
    if (!news["screens"].empty()) scene_ = news["screens"][0].asString();
    ended_ = news["ended"].asBool();
}

void Monkey::noteRequests() {
    for (const auto& request : stage_.controls().takeRequests()) {
        if (!startUpActions_.contains(request.action)) actions_.insert(request.action);
    }
}

std::string Monkey::anAction() {
    return *std::next(actions_.begin(), roll(static_cast<int>(actions_.size())));
}

void Monkey::printSummary() const {
    int faultCount = 0;
    std::string faultKinds;
    for (const auto& [kind, count] : faults_) {
        faultCount += count;
        faultKinds += fmt::format("{}{} {}", faultKinds.empty() ? "" : ", ", count, kind);
    }
    fmt::print("The monkey of seed {} played {} steps: {} ways home, {} restarts.\n", options_.seed, options_.steps,
               waysHome_, restarts_);
    fmt::print("{} screens seen: {}\n", screens_.size(), fmt::join(screens_, ", "));
    fmt::print("{} faults injected ({}) into {} actions: {}\n", faultCount, faultKinds, actions_.size(),
               fmt::join(actions_, ", "));
}

}  // namespace

bool playMonkey(Stage& stage, const MonkeyOptions& options) {
    return Monkey(stage, options).play();
}

}  // namespace drive
