// How the server's short keys fill a `RoleProfile`: one table for the role reply and the sync alike.
// Nothing here posts a notification or touches another manager.
#pragma once

#include <json/forwards.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/player/RoleRecords.h"

namespace kx {

class RoleProfile;

namespace RoleFields {

/// Fills a fresh role from the "player" object of the role reply, all but its mail.
void readAll(RoleProfile& role, const Json::Value& player);
/// Stores the value of one key of the table.
void read(RoleProfile& role, std::string_view key, const Json::Value& value);

/// Only story missions have a hard difficulty.
enum class Difficulties { NormalOnly, NormalAndHard };
/// Adds or replaces the missions of an object keyed by area id.
void mergeMissions(std::map<int, ObjMission>& missions, const Json::Value& progressById, Difficulties difficulties);
/// Title, sender, end time and attachments.
void readMailDetails(Mail& mail, const Json::Value& details);
std::vector<LadderRecord> ladderRecordsOf(const Json::Value& rows);

}  // namespace RoleFields
}  // namespace kx
