/*
 * Seals short secrets with libsodium's authenticated encryption and gives them as hexadecimal
 * text. The text holds the nonce, then the authentication tag and the encrypted bytes, so
 * unsealing needs only the text and the key file. The key is read afresh on each call, and only
 * `seal` creates it.
 */
#include "desktop/KeyStore.h"

#include <sodium.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <vector>

#include "engine/base/Log.h"

namespace desktop {
namespace {

using Key = std::array<unsigned char, crypto_secretbox_KEYBYTES>;
constexpr size_t kNonceBytes = crypto_secretbox_NONCEBYTES;
// 24 bytes of nonce and 16 of tag: a 64-character secret makes 104 bytes, or 208 digits.
constexpr size_t kOverhead = kNonceBytes + crypto_secretbox_MACBYTES;

std::optional<Key> readKey(const std::string& path) {
    Key key{};
    // A file shorter than a key fails the read and counts as no key.
    if (!std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(key.data()), key.size())) return {};
    return key;
}

std::optional<Key> createKey(const std::string& path) {
    Key key{};
    crypto_secretbox_keygen(key.data());
    // mkstemp makes the file private from its first moment.
    std::string temporary = path + ".XXXXXX";
    if (const int file = mkstemp(temporary.data()); file >= 0) {
        // The bytes must reach the disk before the rename, or a crash could leave the final name
        // on an incomplete key.
        const bool written = write(file, key.data(), key.size()) == std::ssize(key) && fsync(file) == 0;
        close(file);
        if (written && std::rename(temporary.c_str(), path.c_str()) == 0) return key;
        std::remove(temporary.c_str());
    }
    kx::logLine("Cannot write the key file %s", path.c_str());
    return {};
}

}  // namespace

std::optional<std::string> KeyStore::seal(std::string_view secret) const {
    if (sodium_init() < 0) return {};
    auto key = readKey(keyFile_);
    if (!key) key = createKey(keyFile_);
    if (!key) return {};

    std::vector<unsigned char> box(kOverhead + secret.size());
    // A fresh nonce each time, so sealing the same secret twice gives different texts.
    randombytes_buf(box.data(), kNonceBytes);
    crypto_secretbox_easy(&box[kNonceBytes], reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                          box.data(), key->data());
    std::string text(box.size() * 2, '\0');
    sodium_bin2hex(text.data(), text.size() + 1, box.data(), box.size());
    return text;
}

std::optional<std::string> KeyStore::unseal(std::string_view sealed) const {
    const auto key = readKey(keyFile_);
    std::vector<unsigned char> box(sealed.size() / 2);
    // The length check also keeps the subtractions below from wrapping round. Text with an odd
    // length or a character that is no digit fails in sodium_hex2bin.
    if (sodium_init() < 0 || !key || box.size() < kOverhead ||
        sodium_hex2bin(box.data(), box.size(), sealed.data(), sealed.size(), nullptr, nullptr, nullptr) != 0) {
        return {};
    }
    std::string secret(box.size() - kOverhead, '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(secret.data()), &box[kNonceBytes],
                                   box.size() - kNonceBytes, box.data(), key->data()) != 0) {
        return {};
    }
    return secret;
}

}  // namespace desktop
