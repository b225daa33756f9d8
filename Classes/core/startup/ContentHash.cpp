/*
 * Computes a resource's digest with libsodium's incremental hash, from memory or from a file. Both
 * static helpers run the same steps as a caller with pieces of its own: construct, add in order,
 * take the text once. Where the pieces are cut does not alter the digest, but their order does.
 */
#include "core/startup/ContentHash.h"

#include <array>
#include <cstdio>
#include <memory>

namespace kx {
namespace {

constexpr size_t kDigestBytes = crypto_generichash_BYTES_MIN;
constexpr size_t kReadBytes = 64 << 10;

}  // namespace

ContentHash::ContentHash() {
    // Only picks the fastest implementation for this processor; every one gives the same digest.
    [[maybe_unused]] static const int initialised = sodium_init();
    crypto_generichash_init(&state_, nullptr, 0, kDigestBytes);
}

void ContentHash::add(std::string_view bytes) {
    crypto_generichash_update(&state_, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

std::string ContentHash::text() {
    std::array<unsigned char, kDigestBytes> digest{};
    crypto_generichash_final(&state_, digest.data(), digest.size());
    // Two digits a byte and the closing zero that `sodium_bin2hex` writes: 16 * 2 + 1 = 33. The
    // returned string ends before that zero.
    std::array<char, kDigestBytes * 2 + 1> hex{};
    sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
    return hex.data();
}

std::string ContentHash::of(std::string_view bytes) {
    ContentHash hash;
    hash.add(bytes);
    return hash.text();
}

std::optional<std::string> ContentHash::ofFile(const std::string& path) {
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return std::nullopt;
    ContentHash hash;
    std::string buffer(kReadBytes, '\0');
    // `fread` gives 0 both at the end and on an error, so the check after the loop has to tell
    // them apart; without it, a file read halfway would get the digest of its first half. An empty
    // file gets the digest of no bytes.
    while (const size_t read = std::fread(buffer.data(), 1, buffer.size(), file.get())) {
        hash.add({buffer.data(), read});
    }
    if (std::ferror(file.get())) return std::nullopt;
    return hash.text();
}

}  // namespace kx
