// How the quality of an item, a card or a fate looks: white, green, blue, purple, yellow and orange for 0 to 5.
#pragma once

#include <optional>
#include <string>

#include "engine/base/Color.h"

namespace kx {

class ParticleSystem;

/// White outside 0 to 5.
Color qualityColor(int quality);
std::string qualityFrame(int quality);
/// The sparkle of qualities above 2, moving with its parent; null for the others.
ParticleSystem* qualitySparkle(int quality);

/// What a slot shows of a card, a fate or an item.
struct GoodsLook {
    std::string name;
    std::string icon;
    int quality = 0;
};

/// By the code's first letter: "C" is a card, "F" a fate, any other an item as the role's profession sees it.
/// Nothing for a code without a description.
std::optional<GoodsLook> goodsLook(const std::string& code);

}  // namespace kx
