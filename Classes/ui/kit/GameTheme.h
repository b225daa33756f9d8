// Tells the engine's widgets where the game keeps its pictures and its texts.
#pragma once

namespace kx {

void applyTheme();

}  // namespace kx
