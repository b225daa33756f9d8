// The panel on which one owned card or piece is fed, strengthened or evolved.
#pragma once

#include <vector>

#include "ui/growth/develop/GrowthPanel.h"

namespace kx {

class GrowableIconBtn;
class GrowthSheet;
struct GrowthFacts;
struct ResponseData;

/// DevelopPanel.cpp has the modes and their buttons, DevelopFeeding.cpp the fodder and the replies.
class DevelopPanel : public GrowthPanel {
public:
    static DevelopPanel* create(GrowableKind kind);
    bool init() override;
    void onEnter() override;

    /// A card's panel that is opened for feeding serves only that: its cancel button closes it.
    void SetInfor(int number, DetailMode mode);

protected:
    DevelopPanel(GrowableKind kind, int touchPriority);
    ~DevelopPanel() override;

private:
    std::optional<GrowthFacts> facts() const;
    bool isFeeding() const { return mode_ == DetailMode::LevelUp || mode_ == DetailMode::Strengthen; }
    void passFeedingGuide() const;

    // Modes and buttons.
    void InitBtnInfo();
    void showButtonPanel(DetailMode mode);
    void SetActiveBtn(DetailMode mode);
    void setAllBtnStatus(bool on);
    void setLevelUpBtnStatus(bool on);
    void setEvolutionBtnStatus(bool on);
    void enterMode(DetailMode mode);
    void PlayAniAll();
    void ShowBtn();
    void cancel();
    void close();

    // Fodder.
    void addFodderIcons();
    void openChooser();
    void autoAdd();
    /// Shows prompt 83 when nothing more can be fed.
    bool refuseAtLimit(const GrowthFacts& subject) const;
    void setFodder(std::vector<int> fodder);
    void dropLostFodder();
    void refreshIcons();
    void RefreshNeedMoney();
    void consume();

    // The values now and after feeding take turns.
    void alternate();
    void stopAlternating();

    void onFed(const ResponseData& reply);
    void onEvolved(const ResponseData& reply);
    void playEffect(const std::vector<Node*>& sources);

    Ref<GrowthSheet> sheet_;
    std::vector<Ref<GrowableIconBtn>> icons_;
    std::vector<int> fodder_;
    size_t fedCount_ = 0;
    DetailMode entryMode_ = DetailMode::Keep;
    DetailMode mode_ = DetailMode::Keep;
};

class CardDetailInfoLevelUp : public DevelopPanel {
public:
    static CardDetailInfoLevelUp* create() { return make<CardDetailInfoLevelUp>(); }
    CardDetailInfoLevelUp();
};

class EquipDetailLevelUpInfo : public DevelopPanel {
public:
    static EquipDetailLevelUpInfo* create() { return make<EquipDetailLevelUpInfo>(); }
    EquipDetailLevelUpInfo();
};

}  // namespace kx
