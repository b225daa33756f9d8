// The plain notice: a text and an OK button over a dimmed screen.
#pragma once

#include <string>

namespace kx {

class Node;

/// Returns the box, which its button "btn_confirm" removes; null when the layout cannot be read.
Node* showNoticeBox(Node* parent, std::string text);

}  // namespace kx
