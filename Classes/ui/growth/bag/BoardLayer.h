// The item board: a modal pop-up with one item's picture, description and price, and what can be done with it.
#pragma once

#include <string>

#include "engine/ui/WidgetLayer.h"

namespace kx {

namespace ui {
class Layout;
}

class KAButton;
struct BoardButtons;
struct ItemDesc;
struct ResponseData;

enum class BoardKind {
    Item = 0,
    Equipment = 1,  ///< An empty board.
    BodySlot = 2,
};

/// Add it to a parent, call `SetItemInfo`, and then, for other buttons than the item's own, `SetItemBtnVisble`.
class BoardLayer : public ui::WidgetLayer {
public:
    static constexpr int kZOrder = 2002;

    static BoardLayer* create() { return make<BoardLayer>(); }
    /// Adds a board without buttons to the parent.
    static BoardLayer* preview(Node* parent, const std::string& itemId, int z = kZOrder);
    /// Adds a board whose only button leads to where the item is won.
    static BoardLayer* showSources(Node* parent, const std::string& itemId, int z = kZOrder);

    BoardLayer();
    ~BoardLayer() override;
    void onEnter() override;

    void SetItemInfo(BoardKind kind, const std::string& itemId);
    /// For `BodySlot`: the stone of the role's rank that belongs in slot 0 to 7.
    void SetItemInfo(BoardKind kind, int slot);
    /// The item's own flags can only take buttons away.
    void SetItemBtnVisble(bool showPanel, bool sell, bool getPath, bool useAll, bool use);
    void RemoveSelf();

private:
    bool loadBoard(std::string_view layoutName);
    void initItemBoard();
    /// These three give false, and show nothing, when the item lacks the row of its kind.
    bool initSection(const ItemDesc& item);
    bool initMagicStone();
    bool initFragment();
    void initMagicStoneByBody(int slot);
    void showRequiredLevel(int level);
    void showButtons(BoardButtons wanted);
    void fitBoard(bool hasButtons);

    void askToSell();
    void sell();
    void use(bool all);
    void goToSource();
    void NetWorkCallBack(const ResponseData& reply);

    Ref<ui::Layout> root_;
    Ref<KAButton> sellButton_;
    Ref<KAButton> useAllButton_;
    Ref<KAButton> getPathButton_;
    Ref<KAButton> useButton_;
    std::string itemId_;
    /// False for a stone that does not fit, whose button is then grey.
    bool usable_ = true;
};

}  // namespace kx
