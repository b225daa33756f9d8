// What one mission pays and costs, over the mission screen, with the ways into it: fighting and sweeping.
#pragma once

#include "engine/scene/Layer.h"
#include "ui/kit/UITools.h"
#include "ui/missions/select/MissionRules.h"

namespace kx {

class NewSLVInfoLayer : public Layer {
public:
    static NewSLVInfoLayer* create() { return make<NewSLVInfoLayer>(); }
    bool init() override;

    /// Once. With `noSuffix` a normal level's title leaves out the difficulty.
    void makeData(int area, int difficulty, bool noSuffix);
    void SetMode(PveMode mode) { mode_ = mode; }
    void SetStar(int stars);
    void setSweepCount(int count) { sweepCount_ = count; }
    /// Takes the fist and the broken glass away again, when no battle follows them.
    void clearBlow();

private:
    void addButtons();
    void showDrops(const std::vector<std::string>& items, const std::vector<std::string>& cards);
    void addDropRow(const std::vector<std::string>& codes, float y, float spacing, bool touchable);

    void closeInfoLayer();
    void goSweepingLayer();
    void addTipsLayer(const std::string& code);
    void enterGame();
    void strike();
    void goGame();

    Ref<ui::Layout> root_;
    PveMode mode_ = PveMode::Story;
    int area_ = 0;
    int difficulty_ = Difficulty::kNormal;
    int cost_ = 5;
    int sweepCount_ = kUsualSweepCount;
    /// The enter button is armed.
    bool ready_ = true;
};

}  // namespace kx
