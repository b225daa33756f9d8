// Writing and reading binary records. Integers are little-endian.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kx::PackUtil {

class Writer {
public:
    /// The low byte.
    void pushInt8(int value) { bytes_.push_back(static_cast<char>(value)); }
    void pushInt32(int32_t value);
    /// No length and no terminator.
    void pushString(std::string_view text) { bytes_.append(text); }

    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

/// The one way to read bytes from outside. Past the end it gives zeros and empty texts and turns `ok` false, so a
/// record is read straight through and checked once. The bytes must outlive the reader.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    /// 0 to 255.
    int popInt8();
    int32_t popInt32();
    /// Four bytes of which only the low seven bits count.
    int32_t popInt28();
    std::string_view popString(size_t length);

    bool ok() const { return ok_; }
    size_t remaining() const { return rest_.size(); }

private:
    uint32_t popFourGroups(int bitsEach);

    std::string_view rest_;
    bool ok_ = true;
};

}  // namespace kx::PackUtil
