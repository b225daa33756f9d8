// What a rasterised benchmark's textures hold on the GPU, as a counter beside its times.
#pragma once

#include <benchmark/benchmark.h>

#include "engine/render/Texture.h"

namespace bench {

/// In MB, as uploaded to the current GL context: what a phone's GPU would hold for the frames measured.
inline void countTextureBytes(benchmark::State& state) {
    constexpr double kMegabyte = 1 << 20;
    state.counters["texture_MB"] = static_cast<double>(kx::Texture::uploadedBytes()) / kMegabyte;
}

}  // namespace bench
