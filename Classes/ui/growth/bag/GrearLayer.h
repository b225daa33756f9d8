// The gear screen: the role between eight slots, which hold its equipment or the magic stones of its rank.
#pragma once

#include <vector>

#include "ui/growth/bag/BagWidgets.h"
#include "ui/growth/bag/GearSlot.h"

namespace kx {

class KAButton;
struct ResponseData;

class GrearLayer : public Layer {
public:
    static GrearLayer* create() { return make<GrearLayer>(); }
    GrearLayer();
    ~GrearLayer() override;
    bool init() override;
    void onEnter() override;

    /// In attribute mode the stones can only be looked at.
    bool getIsATT() const { return attributeMode_; }
    void setIsATT(bool attributeMode) { attributeMode_ = attributeMode; }
    /// Where an owner puts a layout that pop-ups of this screen are to cover.
    Node* uiLayer() const { return layout_->parent(); }

    /// The name, the level or rank, and the fight value.
    void setLabelVisible(bool visible);
    /// These two also ask the bag beside the screen to show the matching tab.
    void menuEquip();
    void menuMagicStone();

private:
    bool makeRoleView();
    void makeBackLeft(BagTab tab);
    void addLabel();
    void RefreshEquip();
    void RefreshMagicStone();
    void OnClick(int slot);
    void isHaveMagic();
    void changeBack();

    void pinjieUp();
    void addActionForMagic();
    void onAdvanceReply(const ResponseData& reply);
    void makePinjieLayer();
    void isShengJieLa();

    Ref<ui::Layout> layout_;
    Ref<Node> board_;
    Ref<Node> figure_;
    Ref<KAButton> inlayButton_;
    Ref<KAButton> advanceButton_;
    /// The second tab is the stones'.
    BagTabs tabs_;
    std::vector<GearSlot> slots_;
    bool attributeMode_ = false;
    /// From the tap on the advance button until the reply.
    bool advancing_ = false;
};

}  // namespace kx
