// The level of a piece of equipment, as its icon shows it.
#pragma once

namespace kx {

class Node;

/// "Lv 3/10" in pictures, or the mark of a piece that must evolve to go on. Placed for an icon's middle.
Node* createLv(int level, int levelLimit, int quality2);

}  // namespace kx
