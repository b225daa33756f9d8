#include "engine/base/FreeMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kx {
namespace {

/// The C library's allocator would serve large blocks from its heap once one was freed, and keep their pages when
/// they are freed in turn: decoded pictures and the textures the GL driver holds would stay resident after they are
/// gone.
constexpr int kOwnMappingBytes = 256 << 10;

}  // namespace

void giveLargeBlocksBack() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
}

void giveFreePagesBack() {
    // The C library gives back only the free end of its heap by itself. What a scene leaves freed lies between blocks
    // still in use: the heap grew through the next scene's loading.
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace kx
