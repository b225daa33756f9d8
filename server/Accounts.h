// Accounts: a name, a pid, and the hashes of what proves them.
#pragma once

#include <string>

namespace server {

class World;

/// Each of these returns the account's pid or refuses the request.
std::string registerAccount(World& world, const std::string& name, const std::string& password);
std::string logInWithPassword(World& world, const std::string& name, const std::string& password);
/// The first SDK login makes the account; every later one must bring the same token.
std::string logInWithSdk(World& world, const std::string& name, const std::string& token);
/// The SDK account of that name, made if need be, for the first SDK login to claim.
std::string reserveSdkAccount(World& world, const std::string& name);

/// Refuses with Code::LoginExpired unless `pid` is an account's.
void requireAccount(World& world, const std::string& pid);
/// An SDK account has no password at first, and takes the empty text as its old one.
void changePassword(World& world, const std::string& pid, const std::string& old, const std::string& replacement);

std::string lastServer(World& world, const std::string& pid);
void setLastServer(World& world, const std::string& pid, const std::string& serverId);

}  // namespace server
