// What the fuzz targets share: a quiet log, the sample pack and a player to apply replies to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kx::fuzz {

/// The bytes that libFuzzer hands to a target.
inline std::string_view textOf(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Drops the log's lines: the code under test logs every input that it refuses.
void silenceLog();
/// Makes the sample pack's files findable, and loads nothing.
void mountSamplePack();
/// Mounts the sample pack and runs every loader of start-up.
void loadSamplePack();

/// Logs an account in and gives it a fresh role from a record of the sample server, as the role reply does.
void logInRole();
/// The record of that role, as the "player" of a role reply.
std::string_view sampleRole();

}  // namespace kx::fuzz
