#include "server/Accounts.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <optional>
#include <vector>

#include "server/Codes.h"
#include "server/Database.h"
#include "server/World.h"

namespace server {
namespace {

constexpr std::size_t kLongestName = 64;
/// A token that the SDK makes is long and random; a shorter one could be guessed.
constexpr std::size_t kShortestToken = 16;
/// In place of a hash: no secret has been chosen yet.
constexpr auto kUnset = "";
/// In place of a hash: this way in is closed.
constexpr auto kNever = "*";

struct Account {
    std::string pid;
    std::string passwordHash;
    std::string tokenHash;
};

void startSodium() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

std::string hashOf(World& world, const std::string& secret) {
    return world.passwords().hashOf(secret);
}

bool matches(World& world, const std::string& hash, const std::string& secret) {
    return world.passwords().matches(hash, secret);
}

/// Never from the seeded generator, which repeats.
std::string randomHex(std::size_t bytes) {
    startSodium();
    std::vector<unsigned char> random(bytes);
    randombytes_buf(random.data(), random.size());
    std::string hex(bytes * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), random.data(), random.size());
    hex.pop_back();
    return hex;
}

/// The pid is public now, but an old database may still hold pids that clients once used as credentials.
std::string newPid() {
    constexpr std::size_t kPidBytes = 12;
    return randomHex(kPidBytes);
}

/// A credential is random enough that a fast hash protects it: nobody can try them all.
std::string credentialHash(const std::string& credential) {
    startSodium();
    std::array<unsigned char, crypto_generichash_BYTES> digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(credential.data()),
                       credential.size(), nullptr, 0);
    std::string hex(digest.size() * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
    hex.pop_back();
    return hex;
}

std::optional<Account> findAccount(World& world, const std::string& name) {
    const auto rows =
        world.database().run("SELECT pid, password_hash, token_hash FROM accounts WHERE name = ?", {name});
    if (rows.empty()) return std::nullopt;
    return Account{rows[0][0], rows[0][1], rows[0][2]};
}

Account addAccount(World& world, const std::string& name, const std::string& passwordHash, const char* tokenHash) {
    require(!name.empty() && name.size() <= kLongestName, Code::BadRequest);
    Account account{newPid(), passwordHash, tokenHash};
    world.database().run("INSERT INTO accounts VALUES (?, ?, ?, ?, '')", {account.pid, name, passwordHash, tokenHash});
    return account;
}

Account sdkAccount(World& world, const std::string& name) {
    const auto account = findAccount(world, name);
    return account ? *account : addAccount(world, name, kUnset, kUnset);
}

Database::Row accountRow(World& world, const std::string& pid) {
    const auto rows = world.database().run("SELECT password_hash, last_server FROM accounts WHERE pid = ?", {pid});
    require(!rows.empty(), Code::LoginExpired);
    return rows[0];
}

}  // namespace

std::string registerAccount(World& world, const std::string& name, const std::string& password) {
    require(!password.empty(), Code::BadRequest);
    require(!findAccount(world, name), Code::AccountTaken);
    return addAccount(world, name, hashOf(world, password), kNever).pid;
}

std::string logInWithPassword(World& world, const std::string& name, const std::string& password) {
    const auto account = findAccount(world, name);
    require(account && matches(world, account->passwordHash, password), Code::WrongPassword);
    return account->pid;
}

std::string logInWithSdk(World& world, const std::string& name, const std::string& token) {
    // Without a token, whoever knows the name would be the account's owner.
    require(token.size() >= kShortestToken, Code::WrongPassword);
    const auto account = sdkAccount(world, name);
    if (matches(world, account.tokenHash, token)) return account.pid;
    // Until the first login that brings a token claims it, nobody owns the account: a fixture's, or one that an
    // earlier server let in with no token at all.
    const bool claimed = account.tokenHash != kUnset && !matches(world, account.tokenHash, "");
    require(!claimed, Code::WrongPassword);
    world.database().run("UPDATE accounts SET token_hash = ? WHERE pid = ?", {hashOf(world, token), account.pid});
    return account.pid;
}

bool hasAccount(World& world, const std::string& name) {
    return findAccount(world, name).has_value();
}

std::string reserveSdkAccount(World& world, const std::string& name) {
    return sdkAccount(world, name).pid;
}

std::string issueCredential(Database& database, const std::string& pid, Retire retire) {
    constexpr std::size_t kCredentialBytes = 24;
    const auto credential = randomHex(kCredentialBytes);
    if (retire == Retire::Others) database.run("DELETE FROM credentials WHERE pid = ?", {pid});
    database.run("INSERT INTO credentials VALUES (?, ?)", {credentialHash(credential), pid});
    return credential;
}

std::string accountOfCredential(Database& database, const std::string& credential) {
    if (credential.empty()) return {};
    const auto rows = database.run("SELECT pid FROM credentials WHERE hash = ?", {credentialHash(credential)});
    return rows.empty() ? std::string() : rows[0][0];
}

void requireAccount(World& world, const std::string& pid) {
    accountRow(world, pid);
}

void changePassword(World& world, const std::string& pid, const std::string& credential, const std::string& old,
                    const std::string& replacement) {
    const auto hash = accountRow(world, pid)[0];
    require(hash != kUnset && hash != kNever, Code::NoPassword);
    require(matches(world, hash, old), Code::WrongPassword);
    require(!replacement.empty(), Code::BadRequest);
    world.database().run("UPDATE accounts SET password_hash = ? WHERE pid = ?", {hashOf(world, replacement), pid});
    world.database().run("DELETE FROM credentials WHERE pid = ? AND hash != ?", {pid, credentialHash(credential)});
}

std::string lastServer(World& world, const std::string& pid) {
    return accountRow(world, pid)[1];
}

void setLastServer(World& world, const std::string& pid, const std::string& serverId) {
    requireAccount(world, pid);
    world.database().run("UPDATE accounts SET last_server = ? WHERE pid = ?", {serverId, pid});
}

}  // namespace server
