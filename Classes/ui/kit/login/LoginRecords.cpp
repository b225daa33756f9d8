/*
 * Turns the replies' JSON into server and role records, and keeps the last login in the device's
 * settings. The readers put the lists into the order the panels show, while LoginStore maps each
 * remembered value to a settings key.
 */
#include "ui/kit/login/LoginRecords.h"

#include <algorithm>

#include "data/JsonUtil.h"
#include "engine/io/Settings.h"
#include "engine/shell/Shell.h"

namespace kx {
namespace {

constexpr const char* kUsernameKey = "username";
constexpr const char* kPasswordKey = "password";
constexpr const char* kServerIdKey = "lastServerId";
constexpr const char* kRoleIdKey = "LastRoleID";

// Reading and writing both walk this table, so a field added here is handled in both. isNew is not
// in it, and a server read back from the settings is therefore not new.
constexpr std::pair<const char*, std::string ServerInfo::*> kServerKeys[] = {
    {"lastServerName", &ServerInfo::name}, {kServerIdKey, &ServerInfo::sid},  {"lastIp", &ServerInfo::ip},
    {"lastChatIp", &ServerInfo::cip},      {"lastFightIp", &ServerInfo::fip}, {"lastSocketIp", &ServerInfo::socketHost},
};

}  // namespace

std::vector<ServerInfo> readServers(const Json::Value& data) {
    std::vector<ServerInfo> servers;
    for (const Json::Value& entry : JsonUtil::elements(data, "servers")) {
        const auto text = [&entry](const char* key) { return JsonUtil::getStringValue(entry, key); };
        const std::string ip = text("ip");
        // The socket host is the main address up to its first colon: "host:8080" gives "host".
        // Without a colon, find returns npos and the whole text is kept.
        servers.push_back({text("name"), text("sid"), ip, text("cip"), text("fip"), ip.substr(0, ip.find(':')),
                           JsonUtil::getIntValue(entry, "isNew") == 1});
    }
    return servers;
}

const ServerInfo* recommendedServer(const std::vector<ServerInfo>& servers) {
    if (servers.empty()) return nullptr;
    // The result points into the caller's vector and is valid only until that changes.
    const auto found = std::ranges::find_if(servers, &ServerInfo::isNew);
    return found != servers.end() ? &*found : &servers.front();
}

std::vector<SobjRole> readRoles(const Json::Value& data, int lastRoleId) {
    std::vector<SobjRole> roles;
    for (const Json::Value& entry : JsonUtil::elements(data, "players")) {
        SobjRole role{JsonUtil::getStringValue(entry, "n"), JsonUtil::getIntValue(entry, "r"),
                      JsonUtil::getIntValue(entry, "rtp", -1), JsonUtil::getIntValue(entry, "e")};
        // The role played last goes to the front, the others keep the reply's order for now.
        const auto place = role.id == lastRoleId ? roles.begin() : roles.end();
        roles.insert(place, std::move(role));
    }
    // The first role stays out of the sort, and an empty list has no begin() + 1 to start from.
    // With experiences 10, 30 and 20 for roles 5, 7 and 9, and 9 played last, the order becomes 9,
    // 7, 5. Equal experience keeps the reply's order.
    if (!roles.empty()) std::ranges::stable_sort(roles.begin() + 1, roles.end(), std::greater{}, &SobjRole::experience);
    return roles;
}

namespace LoginStore {

std::string username() {
    return Settings::getText(kUsernameKey);
}

void setUsername(std::string_view name) {
    Settings::setText(kUsernameKey, name);
}

std::string password() {
    const std::string sealed = Settings::getText(kPasswordKey);
    return sealed.empty() ? "" : Shell::current().unseal(sealed).value_or("");
}

void setPassword(std::string_view password) {
    // When sealing fails, an empty text replaces the earlier password, and password() reads that
    // as none.
    Settings::setText(kPasswordKey, Shell::current().seal(password).value_or(""));
}

ServerInfo lastServer() {
    ServerInfo server;
    for (const auto& [key, field] : kServerKeys) server.*field = Settings::getText(key);
    return server;
}

void setLastServer(const ServerInfo& server) {
    for (const auto& [key, field] : kServerKeys) Settings::setText(key, server.*field);
}

void setLastServerId(std::string_view sid) {
    // Writes the same key as the table's sid entry and leaves the other fields as they were, so
    // name and addresses may belong to another server until setLastServer is called.
    Settings::setText(kServerIdKey, sid);
}

int lastRoleId() {
    return Settings::getInt(kRoleIdKey);
}

void setLastRoleId(int id) {
    Settings::setInt(kRoleIdKey, id);
}

}  // namespace LoginStore
}  // namespace kx
