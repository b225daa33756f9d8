// The missions of one mode as pages of cards. It also hears the reply that starts the battle.
#pragma once

#include "ui/kit/UITemplat.h"
#include "ui/missions/select/CUISelectMissionItem.h"

namespace kx {

class NewSLVInfoLayer;
class PagePoint;
struct ResponseData;

/// Set the mode and any preselection before it enters the stage.
class SelectMissionLayer : public UITemplat {
public:
    static SelectMissionLayer* create() { return make<SelectMissionLayer>(); }
    bool init() override;

    void setMode(PveMode mode) { mode_ = mode; }
    /// Opens on that level, with its button marked. `count` is what the sweep window will start with.
    void SetSelect(int level, int count);

    int changeLayerName() override;
    void OpenOverLaeyr() override;
    void closeLayer() override;
    /// There is nothing behind this window, so "CloseAllLayer" leaves it open.
    void RemoveLayer() override {}

    void onEnter() override;
    void onExit() override;
    void update(float elapsedSeconds) override;

private:
    using Card = CUISelectMissionItem;

    void showHeading();
    void buildPages();
    void addCard(const AreaDesc& area);
    void startGuide();

    void RefreshSelect(int area);
    void RefreshInfor(int area);
    void refreshTries();

    void OnClick(Card& card, Card::Control control);
    void chooseNormal(Card& card);
    void chooseHard(const Card& card);
    void openPopup(int stars);
    void offerTry(int area);

    void enterBattle(const ResponseData& reply);
    void pickHelper(const ResponseData& reply);

    PveMode mode_ = PveMode::Story;
    std::optional<int> preselectedLevel_;
    int sweepCount_ = kUsualSweepCount;
    int selectedArea_ = 0;
    int selectedDifficulty_ = Difficulty::kNormal;
    /// The first locked area, when the one before it is passed.
    int nextArea_ = 0;
    bool leaving_ = false;

    std::vector<Ref<Card>> cards_;
    Ref<ui::PageView> pages_;
    Ref<PagePoint> dots_;
    WeakRef<NewSLVInfoLayer> popup_;
};

}  // namespace kx
