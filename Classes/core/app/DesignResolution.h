// How the game's design points are fitted to the window.
#pragma once

namespace kx {

/// A window at least 3:2 wide is filled, at a height of 640 points. A narrower one shows 960 x 640 whole, between two
/// bars; the result says whether it has them.
bool applyDesignResolution();

}  // namespace kx
