// What has happened in a client: log lines, requests, replies, toasts, sounds and calls to the SDK.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/scene/Node.h"

namespace drive {

/// Safe on any thread, as the log is.
class Journal {
public:
    using Test = std::function<bool(const std::string& text)>;

    /// Starts listening to the log and the sounds. Everything also goes to the file.
    void open(const std::filesystem::path& file, bool echo);
    void note(std::string kind, std::string text);
    /// Notes the toasts that have appeared since the last call.
    void noteToasts();

    /// Ticks off the oldest such event that no expectation has had yet, or fails.
    void claim(std::string_view kind, std::string_view wanted, const Test& test);
    /// Fails when there is such an event, not ticked off, since the player last did something.
    void deny(std::string_view kind, const Test& test);
    void playerActs();
    double lastActTime() const { return lastActTime_; }
    /// Ticks off everything so far.
    void forget();

    /// Lets log lines that fit the pattern stay out of `faults`.
    void allow(std::string pattern);
    /// A line for each missing resource and failed assertion so far.
    std::string faults();

    std::string recentLines();

private:
    struct Event {
        std::string kind;
        std::string text;
        double time = 0;
        bool claimed = false;

        std::string line() const;
    };

    std::mutex mutex_;
    std::ofstream file_;
    bool echo_ = false;
    std::vector<Event> events_;
    size_t firstSinceAct_ = 0;
    double lastActTime_ = 0;
    std::vector<std::string> allowed_;
    std::vector<kx::WeakRef<kx::Node>> toasts_;
};

Journal& journal();

}  // namespace drive
