// Writes the "sync" object that takes a client from one state of its role to another.
#pragma once

#include <json/value.h>

namespace server {

/// Null when nothing the client can be told of has changed.
Json::Value syncBetween(const Json::Value& before, const Json::Value& after);

/// Adds the members of `more`: arrays are joined, the counts of objects summed, anything else replaced.
void mergeSync(Json::Value& sync, const Json::Value& more);

}  // namespace server
