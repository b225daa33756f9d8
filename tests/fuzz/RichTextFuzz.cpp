// Text with inline markup, as chat lines and the server's notices bring it: tags, line breaks, broken UTF-8, wrapping.
#include "engine/base/Object.h"
#include "tests/fuzz/Fuzzing.h"
#include "ui/kit/RichLabel.h"

using namespace kx;

namespace {

constexpr int kWhiteText = 0xFFFFFF;
constexpr int kChatSize = 20;
/// About the width of a chat line.
constexpr int kWrapWidth = 300;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLog();
    fuzz::mountSamplePack();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const AutoreleasePool frame;
    const std::string_view text = fuzz::textOf(data, size);
    for (const int wrapWidth : {0, kWrapWidth})
        RichLabel::getRichLabel(text, kWhiteText, kChatSize, RichLabel::kPlain, wrapWidth);
    return 0;
}
