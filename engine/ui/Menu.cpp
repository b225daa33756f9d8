/*
 * Makes menu items that switch between up to three child nodes, and menus that hold such items.
 * Setting the looks fixes the item's size, centres the looks in it and then leaves just one of
 * them visible; later changes of state only switch which one.
 */
#include "engine/ui/Menu.h"

namespace kx::ui {

MenuItem* MenuItem::create(Node* normal, Node* selected, Node* disabled, TapHandler handler) {
    auto* item = make<MenuItem>();
    item->setOriginAtAnchor(false);
    item->setLooks(normal, selected, disabled);
    item->onTap(std::move(handler));
    return item;
}

MenuItem* MenuItem::create(Node* normal, Node* selected, TapHandler handler) {
    return create(normal, selected, nullptr, std::move(handler));
}

void MenuItem::setLooks(Node* normal, Node* selected, Node* disabled) {
    for (Node* old : {normal_.get(), selected_.get(), disabled_.get()}) removeChild(old);
    normal_ = normal;
    selected_ = selected;
    disabled_ = disabled;
    // The size comes from the normal look, so this must follow its assignment and precede the
    // centring below.
    followContent();
    for (Node* look : {normal, selected, disabled}) {
        // One node may serve as several looks but is added only once.
        if (!look || look->parent() == this) continue;
        look->setPosition(look->position() + size().centre() - look->bounds().centre());
        addChild(look, -1);
    }
    onLookChanged();
}

void MenuItem::onLookChanged() {
    Node* shown = normal_;
    // Disabled goes before pressed or focused, and a look that is null leaves the normal one
    // showing.
    if (!isBright() && disabled_) shown = disabled_;
    if (isBright() && (isPressed() || isFocused()) && selected_) shown = selected_;
    for (Node* look : {normal_.get(), selected_.get(), disabled_.get()}) {
        if (look) look->setVisible(look == shown);
    }
}

Menu* Menu::create(std::initializer_list<MenuItem*> items, int touchPriority) {
    auto* menu = make<Menu>(touchPriority);
    menu->setSize({});
    for (MenuItem* item : items) menu->addChild(item);
    return menu;
}

}  // namespace kx::ui
