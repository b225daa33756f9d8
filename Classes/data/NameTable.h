// The short lists that turn a name in a data file into its code.
#pragma once

#include <optional>
#include <string_view>

namespace kx {

template <class Code>
struct Named {
    std::string_view name;
    Code code;
};

template <class Code, size_t Size>
constexpr std::optional<Code> codeOf(const Named<Code> (&names)[Size], std::string_view name) {
    for (const Named<Code>& entry : names) {
        if (entry.name == name) return entry.code;
    }
    return std::nullopt;
}

}  // namespace kx
