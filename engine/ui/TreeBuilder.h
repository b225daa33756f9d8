// Makes the widgets that a document describes.
#pragma once

namespace kx::ui {

class Panel;
struct Document;

/// Gives the root the document's own settings and its children. Mistakes are logged; false when one of them leaves
/// the tree unfinished.
bool buildTree(const Document& document, Panel& root);

}  // namespace kx::ui
