// The desktop's protected storage: secrets are sealed with a random key kept in a file that only the user can read.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace desktop {

/// The key's file in the data folder, which the hot update shares: no update or archive may name it.
constexpr const char* kKeyFileName = "sealing.key";

class KeyStore {
public:
    /// The file is made when the first secret is sealed.
    explicit KeyStore(std::string keyFile) : keyFile_(std::move(keyFile)) {}

    /// Hexadecimal text; nothing when the key cannot be stored.
    std::optional<std::string> seal(std::string_view secret) const;
    /// Nothing when the text was altered or sealed with another key.
    std::optional<std::string> unseal(std::string_view sealed) const;

private:
    std::string keyFile_;
};

}  // namespace desktop
