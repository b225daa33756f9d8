// The small values that outlive a run, kept in "settings.json" under the writable path. Safe on any thread.
#pragma once

#include <string>
#include <string_view>

namespace kx::Settings {

/// A key that is absent, or holds another kind of value, gives the fallback.
int getInt(std::string_view key, int fallback = 0);
bool getBool(std::string_view key, bool fallback = false);
std::string getText(std::string_view key, std::string_view fallback = {});

void setInt(std::string_view key, int value);
void setBool(std::string_view key, bool value);
void setText(std::string_view key, std::string_view value);

/// Any kind of value as text, for tools; empty when the key is absent.
std::string describe(std::string_view key);

/// Writes the file now if anything changed; false (logged) when that fails. The runtime does so after every frame.
bool flush();
/// Forgets what is in memory; the next use reads the file under the writable path of that moment.
void reload();

}  // namespace kx::Settings
