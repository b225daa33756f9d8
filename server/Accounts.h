// Accounts: a name, a pid, and the hashes of what proves them.
//
// The pid names an account in public: chat lines, friend lists, rooms and the city show it to everybody. What a client
// sends to act as the account is a credential instead: a secret handed out at each login, and kept only as a hash.
#pragma once

#include <string>

#include "server/Database.h"

namespace server {

class World;

/// Each of these returns the account's pid or refuses the request.
std::string registerAccount(World& world, const std::string& name, const std::string& password);
std::string logInWithPassword(World& world, const std::string& name, const std::string& password);
/// The first SDK login makes the account; every later one must bring the same token.
std::string logInWithSdk(World& world, const std::string& name, const std::string& token);
bool hasAccount(World& world, const std::string& name);
/// The SDK account of that name, made if need be, for the first SDK login to claim.
std::string reserveSdkAccount(World& world, const std::string& name);

/// A new credential for the account. A login retires the account's older ones, so that a device that is logged out
/// stays out; a fixture only adds one.
enum class Retire { Others, None };
std::string issueCredential(Database& database, const std::string& pid, Retire retire = Retire::Others);
/// The pid whose credential this is, or the empty text.
std::string accountOfCredential(Database& database, const std::string& credential);

/// Refuses with Code::LoginExpired unless `pid` is an account's.
void requireAccount(World& world, const std::string& pid);
/// Refuses with Code::NoPassword an account that has none, such as an SDK one: the SDK proves it, and nobody may add a
/// second way in. Every other device that is logged in to the account is logged out; `credential` stays good.
void changePassword(World& world, const std::string& pid, const std::string& credential, const std::string& old,
                    const std::string& replacement);

std::string lastServer(World& world, const std::string& pid);
void setLastServer(World& world, const std::string& pid, const std::string& serverId);

}  // namespace server
