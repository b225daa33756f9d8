// Shorthands that let a figure's sources derive all their tones from a few named colours.
#pragma once

#include <string>

#include "packer/rig/Pose.h"

namespace packer::rig {

/// Replaces each `$name`; throws on one that has no value.
std::string fillVariables(const std::string& text, const Variables& variables);

/// Replaces `dark(#rrggbb)` and `light(#rrggbb)` by colours, and `shade(#rrggbb)` (lit from above), `glow(#rrggbb)`
/// (fading outward) and `fade(#rrggbb)` (fading to the left) by references to gradients.
std::string mixPaints(std::string text);

/// The definitions of the gradients that mixed markup refers to.
std::string gradientsFor(const std::string& markup);

}  // namespace packer::rig
