// The servers and roles that the login lists, and what the device remembers from one login to the next.
#pragma once

#include <json/forwards.h>

#include <string>
#include <string_view>
#include <vector>

namespace kx {

struct ServerInfo {
    std::string name;
    std::string sid;
    /// The base addresses of the main, the chat and the fight server.
    std::string ip;
    std::string cip;
    std::string fip;
    std::string socketHost;
    bool isNew = false;
};

struct SobjRole {
    std::string name;
    int id = 0;
    int profession = -1;
    int experience = 0;
};

/// From the data of a "GetServerInfo" reply, in its order.
std::vector<ServerInfo> readServers(const Json::Value& data);
/// The first new server, else the first of all; null when there is none.
const ServerInfo* recommendedServer(const std::vector<ServerInfo>& servers);

/// From the data of a "GetRoleInfo" reply: the role played last (or else the reply's first), then the others by
/// experience.
std::vector<SobjRole> readRoles(const Json::Value& data, int lastRoleId);

namespace LoginStore {

std::string username();
void setUsername(std::string_view name);
/// Kept sealed by the shell's key store. What cannot be sealed is not stored, and what cannot be opened is empty.
std::string password();
void setPassword(std::string_view password);

ServerInfo lastServer();
void setLastServer(const ServerInfo& server);
/// The account's own record of it, which may come from another device.
void setLastServerId(std::string_view sid);

int lastRoleId();
void setLastRoleId(int id);

}  // namespace LoginStore
}  // namespace kx
