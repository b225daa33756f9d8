// Writing the settings file over and over, so that a kill can land in the middle of a write.
#include "engine/io/Settings.h"
#include "tests/driver/script/Vocabulary.h"
#include "tests/driver/stage/Kills.h"

namespace drive {
namespace {

const Step kWriteSettings("write settings", "TIMES", [](Words& words) {
    for (int count = 1, times = words.integer(); count <= times; ++count) {
        kx::Settings::setInt(kCountKey, count);
        kx::Settings::setText(kPaddingKey, paddingFor(count));
        if (!kx::Settings::flush()) fail("the settings cannot be written");
    }
});

}  // namespace
}  // namespace drive
