// One request as its handler sees it.
#pragma once

#include "server/Codes.h"
#include "server/Tables.h"
#include "server/World.h"

namespace server {

/// A request from somebody who need not be playing a role yet. The readers refuse a missing or mistyped argument.
struct AccountCall {
    World& world;
    Tables& tables;
    const std::string& pid;  ///< The account's, mapped from the credential that came; empty for a stranger.
    const Json::Value& message;
    Json::Value data = object();  ///< The reply's "data".
    Code code = Code::Success;    ///< Another code set here is sent with the changes kept; refuse() undoes them.
    std::string credential = {};  ///< What the client sent as its pid. Only the password's change needs it.
    std::string address = {};     ///< The client's; empty for the server's own requests.

    int number(const char* name) const;
    int number(const char* name, int whenAbsent) const;
    /// A number that must lie from `low` to `high`: a count, an index.
    int numberIn(const char* name, int low, int high) const;
    std::string text(const char* name) const;
    /// An array of numbers, none of them twice.
    std::vector<int> distinctNumbers(const char* name) const;
};

struct Call : AccountCall {
    Role& role;
};

}  // namespace server
