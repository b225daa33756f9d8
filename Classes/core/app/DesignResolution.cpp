/*
 * Picks the design size and fit policy from the window's shape.
 */
#include "core/app/DesignResolution.h"

#include "engine/scene/Director.h"

namespace kx {

bool applyDesignResolution() {
    constexpr Size kWide{1136, 640};
    constexpr Size kNarrow{960, 640};
    auto& director = Director::instance();
    const Size window = director.frameSize();
    // Cross-multiplied to compare the shapes without dividing: 1024 x 768 gives 655360 < 737280,
    // so it has bars.
    const bool hasBars = window.width * kNarrow.height < window.height * kNarrow.width;
    director.setDesignSize(hasBars ? kNarrow : kWide, hasBars ? FitPolicy::ShowAll : FitPolicy::FixedHeight);
    return hasBars;
}

}  // namespace kx
