// Writing the settings file over and over, so that a kill can land in the middle of a write.
#include "engine/io/Settings.h"
#include "tests/driver/script/Vocabulary.h"

namespace drive {
namespace {

/// Each write keeps a count and, beside it, padding whose length follows from the count: a file that holds one
/// without the other was torn.
const Step kWriteSettings("write settings", "TIMES", [](Words& words) {
    constexpr int kPaddingBytes = 500;
    constexpr int kPaddingKinds = 7;
    for (int count = 1, times = words.integer(); count <= times; ++count) {
        kx::Settings::setInt("kill-count", count);
        kx::Settings::setText("kill-padding", std::string(count % kPaddingKinds * kPaddingBytes, '.'));
        if (!kx::Settings::flush()) fail("the settings cannot be written");
    }
});

}  // namespace
}  // namespace drive
