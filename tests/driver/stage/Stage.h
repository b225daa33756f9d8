// The driver's own process: it reads the journey, holds the server and the clock, and keeps the clients in step.
#pragma once

#include <filesystem>
#include <map>

#include "server/Server.h"
#include "tests/driver/script/Vocabulary.h"
#include "tests/driver/stage/ClientProcess.h"
#include "tests/support/TemporaryFolder.h"

namespace drive {

class HostileUpdates;
class ServerControls;

/// One player's device. Its name is also the SDK account.
struct Device {
    std::string name;
    /// Outlives restarts.
    std::filesystem::path dataFolder;
    std::string windowSize = "1136x640";
    /// The application package that it has installed; empty is the pack.
    std::filesystem::path package;
    /// Steps given before the launch; the client runs them before its first frame.
    std::vector<std::string> earlySteps;
    std::unique_ptr<ClientProcess> process;
    std::optional<server::Player> fixture;
};

class Stage {
public:
    struct Options {
        std::filesystem::path pack;
        std::filesystem::path shots;
        bool verbose = false;
    };

    explicit Stage(Options options);
    ~Stage();

    /// Plays a journey to its end; false, with a report on the standard error stream, when it does not hold.
    bool playJourney(const std::filesystem::path& file);
    /// Plays tests/journeys/shared/NAME.steps, with $1, $2... replaced by the arguments.
    void include(const std::string& name, const std::vector<std::string>& arguments = {});
    void run(Words words);
    /// After a failure that the caller has dealt with, no file is in play any more.
    void forgetLinesInPlay() { linesInPlay_.clear(); }
    /// Runs a step of the current client, which must be running, and gives what it told the driver.
    Json::Value ask(const std::string& line);

    /// The device that steps go to.
    Device& device() { return devices_.at(currentDevice_); }
    void useDevice(const std::string& name);
    /// Starts the game, or a test scene in its place, on the current device.
    void launch(const std::string& testScene = {});
    void closeGame();

    /// Prints what the current client shows and has lately done, the lines in play, and `why`, on the standard error.
    void report(const std::string& why);

    /// Starts the server when it is first needed.
    ServerControls& controls();
    void startServer();
    void stopServer();
    /// What the next start of the server uses.
    server::Options& serverOptions() { return serverOptions_; }
    /// The current device's fixture role.
    int roleId();
    /// How many times faster than a phone's the update links are played: the pace that the next launch keeps to,
    /// and the rates of the next update server. Half a minute of a phone's link is too long for a journey.
    int linkPace() const { return linkPace_; }
    void setLinkPace(int times) { linkPace_ = times; }
    /// Ends with the stage, while the libraries that it runs on are still whole. Let go of the last one before making
    /// the next, which takes its folder.
    void setUpdateServer(std::unique_ptr<HostileUpdates> server);

    std::int64_t epochSeconds() const;
    void setDate(std::int64_t epochSeconds);

    const Options& options() const { return options_; }
    /// Deleted after the run.
    std::filesystem::path scratchFolder() const { return scratch_.path(); }

private:
    void playFile(const std::filesystem::path& file, const std::vector<std::string>& arguments);
    Json::Value order(Device& device, const char* what, Json::Value details = {});
    Json::Value tick();
    std::int64_t epochMilliseconds() const;

    Options options_;
    support::TemporaryFolder scratch_;
    server::Options serverOptions_;
    std::unique_ptr<ServerControls> controls_;
    bool serverStopped_ = false;
    int linkPace_ = 1;
    std::unique_ptr<HostileUpdates> updateServer_;
    std::map<std::string, Device> devices_;
    std::string currentDevice_;
    std::int64_t dateSet_;
    std::int64_t framesSinceDate_ = 0;
    std::int64_t frames_ = 0;
    std::vector<std::string> linesInPlay_;  // The journey's line, then the line of each file it has included.
};

}  // namespace drive
