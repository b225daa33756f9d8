// A strip that shows two of a dungeon's items side by side. No screen uses it.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/ImageView.h"

namespace kx {

struct ItemDesc;

/// An item's icon in the frame of its quality, with its name below.
class ItemView : public ui::ImageView {
public:
    static ItemView* create() { return make<ItemView>(); }
    void setInfo(const ItemDesc& item);
};

class UIScriptItemLayer : public Layer {
public:
    static UIScriptItemLayer* create() { return make<UIScriptItemLayer>(); }
    UIScriptItemLayer() { setSize({250, 115}); }

    /// An unknown id leaves its place empty.
    void setDisplayId(const std::string& firstId, const std::string& secondId);
};

}  // namespace kx
