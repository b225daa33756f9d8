/*
 * Answers from two maps what was worked out before; a miss is either computed on the spot or,
 * under Work::Later, queued and reported by throwing HashNeeded. The caller then runs workOut()
 * and repeats its request with the same object, whose maps now hold the answer, so each repeat
 * gets past the earlier miss.
 */
#include "server/Passwords.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace server {
namespace {

void startSodium() {
    // A result of 1 means that the library is already running, so calling this before every hash
    // is fine.
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

std::string slowHash(const std::string& secret, bool cheap) {
    startSodium();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), secret.data(), secret.size(),
                          cheap ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          cheap ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        throw std::runtime_error("no memory for a password hash");
    }
    return hash.data();
}

bool slowCheck(const std::string& hash, const std::string& secret) {
    startSodium();
    // The hash text carries its own salt and cost settings, so no cheap flag is needed to verify
    // it.
    return crypto_pwhash_str_verify(hash.c_str(), secret.data(), secret.size()) == 0;
}

/// The marks that stand in place of a hash, such as "no secret chosen yet", are never one.
bool isHash(const std::string& hash) {
    return hash.starts_with("$argon2");
}

}  // namespace

std::string Passwords::hashOf(const std::string& secret) {
    if (const auto known = hashes_.find(secret); known != hashes_.end()) return known->second;
    // Each slowHash() draws a new salt, so only the stored text makes a second call return the
    // same hash.
    if (work_ == Work::AtOnce) return hashes_[secret] = slowHash(secret, cheap_);
    wanted_.push_back(secret);
    throw HashNeeded();
}

bool Passwords::matches(const std::string& hash, const std::string& secret) {
    if (!isHash(hash)) return false;
    if (const auto known = checks_.find({hash, secret}); known != checks_.end()) return known->second;
    if (work_ == Work::AtOnce) return checks_[{hash, secret}] = slowCheck(hash, secret);
    checksWanted_.emplace_back(hash, secret);
    throw HashNeeded();
}

void Passwords::workOut() {
    if (awaitsWork() && beforeWork_) beforeWork_();
    for (const auto& secret : wanted_) {
        // A secret may be queued twice; hashing it again would replace the first text with a
        // different one.
        if (!hashes_.contains(secret)) hashes_[secret] = slowHash(secret, cheap_);
    }
    for (const auto& [hash, secret] : checksWanted_) {
        if (!checks_.contains({hash, secret})) checks_[{hash, secret}] = slowCheck(hash, secret);
    }
    wanted_.clear();
    checksWanted_.clear();
}

}  // namespace server
