// The hash that a version file gives each resource: a digest of its bytes that every build computes alike.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <sodium.h>

namespace kx {

/// BLAKE2b of 16 bytes, written as 32 lower-case hexadecimal digits: no server can make other bytes match it, and the
/// version file, which names every resource and comes at every start, stays short. Fed piece by piece, as a download
/// arrives.
class ContentHash {
public:
    ContentHash();
    void add(std::string_view bytes);
    /// Of everything added; it takes no more after this.
    std::string text();

    static std::string of(std::string_view bytes);
    /// Nothing when the file cannot be read.
    static std::optional<std::string> ofFile(const std::string& path);

private:
    crypto_generichash_state state_;
};

}  // namespace kx
