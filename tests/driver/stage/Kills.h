// Killing the game and the server in the middle of what they write, and checking that the next start finds all whole.
#pragma once

#include <cstdint>
#include <string>

#include "tests/driver/stage/Stage.h"

namespace drive {

struct KillOptions {
    int kills = 0;
    std::uint32_t seed = 1;
};

/// Each round starts the game or the server and kills it, at a seeded moment, in the first unpacking, a hot update, a
/// settings write or a run of requests; then it starts again and checks what the kill left. False, with a report on the
/// standard error stream, at the first round that does not hold.
bool playKills(Stage& stage, const KillOptions& options);

/// What "write settings" stores each time: a count and, beside it, padding whose length follows from the count, so
/// that a file holding one without the other shows a torn write.
constexpr const char* kCountKey = "kill-count";
constexpr const char* kPaddingKey = "kill-padding";
inline std::string paddingFor(int count) {
    constexpr int kPaddingBytes = 500;
    constexpr int kPaddingKinds = 7;
    return std::string(count % kPaddingKinds * kPaddingBytes, '.');
}

/// The option with which the driver's program becomes such a server: DATA PACK ADDRESS follow. It says that it is
/// ready with a byte on the descriptor, and serves until it is killed.
constexpr const char* kServerProcessOption = "--server-process";
constexpr int kReadyDescriptor = 3;
int serveAsServer(const std::string& data, const std::string& pack, const std::string& address);

}  // namespace drive
