/*
 * Sends each message as one line to the installed sink, or to the standard error stream when there
 * is none. All logging ends in one write under a lock. Swapping the sink takes the same lock.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

#include "engine/base/Singleton.h"

namespace kx {
namespace {

struct LogState {
    // Recursive, because the sink runs with the lock held and may itself log on the same thread.
    std::recursive_mutex mutex;
    LogSink sink;
};

void write(std::string_view line) {
    auto& state = singleton<LogState>();
    const std::scoped_lock lock(state.mutex);
    if (state.sink) {
        state.sink(line);
    } else {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

}  // namespace

void logLine(const char* format, ...) {
    constexpr int kLongestLine = 4096;
    char line[kLongestLine];
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    // A message past 4095 characters has been cut there; a negative length means that formatting
    // failed, and nothing is written.
    if (length >= 0) write(line);
}

void logMissing(std::string_view kind, std::string_view name) {
    write(std::string("Missing ").append(kind).append(": ").append(name));
}

bool softAssert(bool condition, std::string_view message, std::source_location where) {
    if (!condition) {
        logLine("Assert failed: %s", std::string(message).c_str());
        logLine("  in %s", where.function_name());
    }
    return condition;
}

LogSink setLogSink(LogSink sink) {
    auto& state = singleton<LogState>();
    const std::scoped_lock lock(state.mutex);
    return std::exchange(state.sink, std::move(sink));
}

}  // namespace kx
