// What the bag's grid and the gear screen have in common: the tabs on top of a board, and the mark of something new.
#pragma once

#include "engine/ui/Menu.h"

namespace kx {

/// The tab's tag.
enum class BagTab { Equipment = 222, Items = 111 };

/// Two tabs on a board's upper edge, the equipment's first. The chosen one is the disabled one.
class BagTabs {
public:
    /// `itemsTitle` is the second tab's picture without its ".png"; that tab is named `itemsName`.
    void addTo(Node& board, const std::string& itemsName, const std::string& itemsTitle,
               const std::function<void(BagTab)>& onTap);
    void choose(BagTab tab);
    BagTab chosen() const { return chosen_; }
    ui::MenuItem& item(BagTab tab) const { return tab == BagTab::Equipment ? *equipment_ : *items_; }

private:
    Ref<ui::MenuItem> equipment_;
    Ref<ui::MenuItem> items_;
    BagTab chosen_ = BagTab::Equipment;
};

/// From the middle of a slot to where its mark goes.
constexpr Vec2 kSlotCorner{32, 32};

/// The red mark on something that deserves a look.
Node* addMarker(Node& parent, Vec2 position);

}  // namespace kx
