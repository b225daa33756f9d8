// Collects the log's lines while it lives.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace support {

class LogCapture {
public:
    LogCapture() : previous_(kx::setLogSink([this](std::string_view line) { lines_.emplace_back(line); })) {}
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { kx::setLogSink(previous_); }

    const std::vector<std::string>& lines() const { return lines_; }

private:
    // Declared before previous_, whose initialiser installs the sink that appends here, so the
    // vector already exists when the first line can arrive.
    std::vector<std::string> lines_;
    kx::LogSink previous_;
};

}  // namespace support
