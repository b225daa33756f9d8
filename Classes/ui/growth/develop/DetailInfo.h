// The detail popup of a card or a piece of equipment: owned, with what can be done with it, or as a preview.
#pragma once

#include "ui/growth/develop/GrowthPanel.h"

namespace kx {

class GrowthSheet;
struct ResponseData;

/// Add it to a parent at the z order of your choice, and call one of the `SetInfor`.
class DetailInfo : public GrowthPanel {
public:
    static DetailInfo* create(GrowableKind kind);
    /// Adds the popup of something that the role owns.
    static DetailInfo* open(Node* parent, int z, GrowableKind kind, int number, DetailMode mode);

    /// An unknown number fills nothing.
    void SetInfor(int number, DetailMode mode);
    /// As it would be when new, without buttons.
    void SetInfor(const std::string& id);
    void SetActiveBtn(DetailMode mode);

    bool init() override;
    void onEnter() override;

protected:
    DetailInfo(GrowableKind kind, int touchPriority);
    ~DetailInfo() override;

private:
    void InitBtnInfo();
    void setAllBtnStatus(bool on);
    void showButtonPanel(bool shown);
    void onCloseTapped();
    void askToSell();
    void sell();
    void onSold(const ResponseData& reply);
    void openEvolution();
    void openLevelUp();
    void passLeavingGuide() const;

    Ref<GrowthSheet> sheet_;
    DetailMode mode_ = DetailMode::Keep;
    int goldBeforeSale_ = 0;
};

class CardDetailInfo : public DetailInfo {
public:
    static CardDetailInfo* create() { return make<CardDetailInfo>(); }
    CardDetailInfo();
};

class EquipDetailInfo : public DetailInfo {
public:
    static EquipDetailInfo* create() { return make<EquipDetailInfo>(); }
    EquipDetailInfo();
};

/// What a tap on a reward's icon opens: the popup of a card or of a piece, else the item board without buttons.
/// Null for an empty id.
Node* showItemPreview(Node* parent, const std::string& id, int z = 2002);

}  // namespace kx
