/*
 * Changes nodes that are looked up by name. The setters pass a lambda to one shared helper, which
 * searches for the type that the change needs and applies the lambda to what it finds; the search
 * itself logs a miss.
 */
#include "engine/ui/Lookup.h"

#include "engine/base/Log.h"
#include "engine/ui/LoadingBar.h"

namespace kx::ui {

// The lambda runs at most once and before this returns, which is why callers may capture by
// reference and move their arguments out.
template <class T, class Change>
void Lookup::change(std::string_view name, Change apply) {
    if (T* found = find<T>(name)) apply(*found);
}

void Lookup::setText(std::string_view name, std::string text) {
    change<Widget>(name, [&](Widget& widget) { widget.setText(std::move(text)); });
}

void Lookup::setText(std::string_view name, std::string text, Color color) {
    change<Widget>(name, [&](Widget& widget) {
        widget.setText(std::move(text));
        widget.setTextColor(color);
    });
}

void Lookup::setNumber(std::string_view name, long long number) {
    setText(name, std::to_string(number));
}

void Lookup::setPicture(std::string_view name, std::string_view picture) {
    change<Widget>(name, [&](Widget& widget) { widget.setPicture(picture); });
}

void Lookup::setPercent(std::string_view name, float percent) {
    // A slider is a LoadingBar as well, so it is found too.
    change<LoadingBar>(name, [&](LoadingBar& bar) { bar.setPercent(percent); });
}

void Lookup::tint(std::string_view name, Color color) {
    // Asking for a Node and not a Widget lets this reach plain nodes as well.
    change<Node>(name, [&](Node& node) { node.setColor(color); });
}

void Lookup::show(std::string_view name, bool shown) {
    change<Node>(name, [&](Node& node) { node.setVisible(shown); });
}

void Lookup::enable(std::string_view name, bool enabled) {
    change<Widget>(name, [&](Widget& widget) { widget.setEnabled(enabled); });
}

void Lookup::focus(std::string_view name, bool focused) {
    change<Widget>(name, [&](Widget& widget) { widget.setFocused(focused); });
}

void Lookup::onTap(std::string_view name, TapHandler handler) {
    change<Widget>(name, [&](Widget& widget) { widget.onTap(std::move(handler)); });
}

Node* Lookup::nodeTagged(Node* root, int tag) {
    // The node comes before its children, and a whole branch before the next sibling, so the first
    // match in that order wins where tags repeat. The root must not be null.
    if (root->tag() == tag) return root;
    for (Node* child : root->children()) {
        if (Node* found = nodeTagged(child, tag)) return found;
    }
    return nullptr;
}

void Lookup::reportMissing(std::string_view name) {
    logMissing("widget", name);
}

}  // namespace kx::ui
