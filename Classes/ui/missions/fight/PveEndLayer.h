// The end of a won mission: slow motion, a K.O., and shutters that open on the stars and the rewards.
#pragma once

#include <vector>

#include "engine/ui/Widgets.h"

namespace kx {

class ItemIcon;
struct ResponseData;

class PveEndLayer : public Layer {
public:
    struct MaterialStruct {
        std::string code;
        int count = 0;
        /// The one reward of the highest quality.
        bool isBest = false;
    };

    static PveEndLayer* create() { return make<PveEndLayer>(); }
    PveEndLayer();

    void setScore(int score) { score_ = score; }
    /// Starts the closing show, and waits for the reply to "PveAccount".
    void showEnd();
    /// Counts one of the two things that the page waits for: the shutters closing, and the rewards being known.
    void incDataCnt();

    int gold = 0;
    int experience = 0;
    std::vector<MaterialStruct> rewards;
    bool offersRetry = true;

protected:
    /// From a member of "addItemData". A card's or a piece's code comes with its number, after a "_".
    static MaterialStruct rewardOf(const std::string& key, int count);
    /// Centred on its position.
    static ItemIcon* iconOf(const MaterialStruct& reward);

    virtual void dataHandler(const ResponseData& reply);
    /// Behind the closed shutters.
    virtual void showResult();
    /// Once they have opened.
    virtual void showStar() { dropStar(0); }

    /// Adds the page with the hero on it; false when its layout cannot be read.
    bool addPage(std::string_view layoutName);
    void showButton();

    int score_ = 0;
    ui::Layout* page_ = nullptr;

private:
    void flashBackground();
    void stampKnockOut();
    void closeShutters();
    void dropStar(int index);
    void openBoxes();
    void fightAgain();

    int readyCount_ = 0;
    Node* upperShutter_ = nullptr;
    Node* lowerShutter_ = nullptr;
};

}  // namespace kx
