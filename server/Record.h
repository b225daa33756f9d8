// The record every role starts from.
#pragma once

#include <json/value.h>

#include <string>

namespace server {

constexpr int kCardSlotCount = 10;
constexpr int kBodyPartCount = 8;
constexpr int kModuleCount = 100;
constexpr int kEmptySlot = 0;
constexpr int kShutSlot = -1;
constexpr auto kNoFate = "-1";

/// Every member the client reads at login, at the value that means "nothing yet". Features fill in their own.
Json::Value blankRecord(int id, const std::string& name, int profession);

}  // namespace server
