// The log: one line a message, no levels. Safe on any thread.
#pragma once

#include <functional>
#include <source_location>
#include <string_view>

namespace kx {

[[gnu::format(printf, 1, 2)]] void logLine(const char* format, ...);

/// Logs "Missing <kind>: <name>" for a resource that is absent or cannot be read. Journeys fail on these lines.
void logMissing(std::string_view kind, std::string_view name);

/// Logs "Assert failed: <message>" and the function's name when the condition is false, in every build, and carries
/// on. Returns the condition.
bool softAssert(bool condition, std::string_view message, std::source_location where = std::source_location::current());

using LogSink = std::function<void(std::string_view line)>;
/// Sends lines somewhere other than the standard error stream (an empty sink restores it); returns the previous sink.
LogSink setLogSink(LogSink sink);

}  // namespace kx
