// One mission's card: its picture, name and stars, and the buttons that lead into it.
#pragma once

#include "ui/kit/UserControl.h"
#include "ui/missions/select/MissionRules.h"

namespace kx {

class KAButton;

class CUISelectMissionItem : public UserContrlBase {
public:
    static constexpr Size kSize{176, 370};
    /// The stars of a mission that has not been passed.
    static constexpr int kNoStars = -1;

    enum class Control { Icon, Normal, Hard, BuyTries };
    using Handler = std::function<void(CUISelectMissionItem& card, Control control)>;

    static CUISelectMissionItem* create() { return make<CUISelectMissionItem>(); }
    bool init() override;

    /// Once, before anything else.
    void SetInfor(int area, PveMode mode);
    void SetCallBack(const Handler& handler);

    void SetSelect(bool selected) { show("MissionImage", selected); }
    /// A locked card shows nothing of its mission unless that is the `nextArea`.
    void SetLock(bool locked, int nextArea);
    void SetStar(int stars);
    /// Marks the button of that difficulty; any other value marks none.
    void SetGuide(int difficulty);
    void SetOpenLevel(int level);
    void SetSLCount(int tries);

    bool isLocked() const { return locked_; }
    int getLvID() const { return area_; }
    const std::string& getLvName() const { return name_; }
    int GetStarNum() const { return stars_; }
    int getHStarNum() const { return hardStars_; }
    void setHStarNum(int stars) { hardStars_ = stars; }

private:
    KAButton* addEntrance(std::string name, std::string_view title, float y, std::string markName);

    Ref<KAButton> normalButton_;
    Ref<KAButton> hardButton_;
    std::string name_;
    std::string openLevelFormat_;
    PveMode mode_ = PveMode::Story;
    int area_ = 0;
    int stars_ = kNoStars;
    int hardStars_ = 0;
    bool locked_ = true;
};

}  // namespace kx
