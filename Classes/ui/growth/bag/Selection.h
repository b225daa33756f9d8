// The highlight that a screen puts on a tapped slot, and the tags by which pop-ups find it on their parent.
#pragma once

namespace kx {

class Node;

constexpr int kSelectionTag = 12123;
/// An equipment detail pop-up opened beside a list.
constexpr int kSideDetailTag = 12124;

/// Adds the highlight to a screen, hidden.
void addSelection(Node* screen, int z);
/// Shows the screen's highlight over a slot that is anchored at its centre.
void showSelection(Node* screen, const Node& slot);
/// Does nothing for null, or a screen without one.
void hideSelection(Node* screen);

}  // namespace kx
