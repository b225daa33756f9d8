// How a picture mixes with what lies behind it.
#pragma once

#include <cstdint>

namespace kx {

enum class Blend : uint8_t { Normal, Additive };

}  // namespace kx
