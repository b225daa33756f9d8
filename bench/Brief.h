// The benchmarks' brief run, `kelvoraxe-bench --brief`: each one once, to show that all of them run together.
#pragma once

namespace bench {

/// Set by `--brief`. Nothing is measured then, so warming up is left out.
inline bool brief = false;

/// The frames or ticks to play before measuring.
inline int warmUp(int frames) {
    return brief ? 1 : frames;
}

}  // namespace bench
