/*
 * Splits integers into bytes, lowest first, and joins them again; every read goes through
 * `popString`, which alone checks the length.
 */
#include "core/util/PackUtil.h"

namespace kx::PackUtil {

void Writer::pushInt32(int32_t value) {
    for (int shift = 0; shift < 32; shift += 8) pushInt8(value >> shift);
}

int Reader::popInt8() {
    const std::string_view byte = popString(1);
    return byte.empty() ? 0 : static_cast<uint8_t>(byte.front());
}

int32_t Reader::popInt32() {
    return static_cast<int32_t>(popFourGroups(8));
}

int32_t Reader::popInt28() {
    return static_cast<int32_t>(popFourGroups(7));
}

std::string_view Reader::popString(size_t length) {
    if (length > rest_.size()) {
        ok_ = false;
        // Dropping the rest keeps later fields from being read out of step after a failed one.
        rest_ = {};
        return {};
    }
    const std::string_view taken = rest_.substr(0, length);
    rest_.remove_prefix(length);
    return taken;
}

// A short read yields no bytes, hence 0. With seven bits each, the bytes 1, 2, 0, 0 give 1 + (2 <<
// 7) = 257.
uint32_t Reader::popFourGroups(int bitsEach) {
    const uint32_t mask = (1U << bitsEach) - 1;
    uint32_t value = 0;
    int shift = 0;
    for (const char byte : popString(4)) {
        value |= (static_cast<uint8_t>(byte) & mask) << shift;
        shift += bitsEach;
    }
    return value;
}

}  // namespace kx::PackUtil
