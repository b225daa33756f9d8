/*
 * Builds one mission card and switches its parts on and off by their layout names. SetInfor fixes
 * the mission and mode and creates the two entrance buttons, so it has to run before SetCallBack,
 * SetLock and SetStar, which look those buttons up or use them directly. The later setters only
 * change what the card shows and accepts; a tap goes to the handler with the card and the control
 * that was hit, and the owner decides what follows.
 */
#include "ui/missions/select/CUISelectMissionItem.h"

#include <fmt/format.h>

#include "data/MonsterTables.h"
#include "data/TextManager.h"
#include "engine/action/Actions.h"
#include "ui/kit/KAButton.h"
#include "ui/kit/UITools.h"

namespace kx {
namespace {

constexpr int kStarPlaces = 5;
constexpr Color kSomeTries{150, 150, 150};
constexpr Color kNoTries{255, 0, 0};

// Four scalings of 0.1 s and a rest of 1 s, so the pulse repeats every 1.4 s. It ends on 1.0, so
// the mark rests at its own size.
Action* beckon() {
    std::vector<Action*> steps;
    for (const float scale : {1.1f, 0.9f, 1.1f, 1.0f}) steps.push_back(act::scaleTo(0.1f, scale));
    steps.push_back(act::delay(1));
    return act::forever(act::sequence(steps));
}

}  // namespace

bool CUISelectMissionItem::init() {
    setAnchor(kBottomLeft);
    setSize(kSize);
    if (!InitUsercontrol("SelectMissionControl")) return false;
    // The label's own text is the template. It is saved before SetOpenLevel first overwrites the
    // label.
    openLevelFormat_ = find("Label_48662")->displayedText();
    return true;
}

void CUISelectMissionItem::SetInfor(int area, PveMode mode) {
    mode_ = mode;
    if (const AreaDesc* desc = AreaLib::getAreaDesc(area)) {
        area_ = area;
        name_ = areaName(area);
        setName(fmt::format("mission:{}", area));
        setText("Label_47428", name_);
        setPicture("ImageView_986", desc->areaIcon);
        if (const BossPicDesc* boss = BossPicLib::getBossPicDesc(desc->bossId)) {
            setPicture("boss", fmt::format("pics/bsx/{}_s.png", boss->pic));
        }
    }
    normalButton_ = addEntrance("Btn_pt", hasDailyTries(mode) ? "jinru_gqxz.png" : "putong_gqxz.png", 81, "Image_ptG");
    hardButton_ = addEntrance("Btn_kn", "kunnan_gqxz.png", 34, "Image_knG");
    UITools::ReplaceFont(this);
}

// The mark pulses from the start but stays hidden until SetGuide shows it by name.
KAButton* CUISelectMissionItem::addEntrance(std::string name, std::string_view title, float y, std::string markName) {
    KAButton* button = addButton(this, std::move(name), title, KAButtonType::MissionCard, {kSize.width / 2, y}, {});
    button->setZOrder(99);
    ui::ImageView* mark = button->addChildAt(ui::ImageView::create("guankaxuanze_tb001.png"), {62, 12}, 999);
    mark->setName(std::move(markName));
    mark->setVisible(false);
    mark->run(beckon());
    return button;
}

void CUISelectMissionItem::SetCallBack(const Handler& handler) {
    for (const auto& [name, control] : {std::pair{"ImageView_986", Control::Icon},
                                        {"Btn_pt", Control::Normal},
                                        {"Btn_kn", Control::Hard},
                                        {"Btn_buyTimes", Control::BuyTries}}) {
        onTap(name, [this, handler, control = control] { handler(*this, control); });
    }
}

void CUISelectMissionItem::SetLock(bool locked, int nextArea) {
    locked_ = locked;
    const bool isNext = area_ == nextArea;
    for (const char* part : {"ImageView_986", "ImageView_47429_0", "Label_47428"}) show(part, !locked || isNext);
    show("Label_48662", isNext);
    show("veil", locked);
    show("Btn_buyTimes", !locked && hasDailyTries(mode_));
    normalButton_->setVisible(!locked);
    normalButton_->setTouchable(!locked);
    hardButton_->setVisible(!locked && !hasDailyTries(mode_));
}

void CUISelectMissionItem::SetStar(int stars) {
    stars_ = stars;
    for (int place = 1; place <= kStarPlaces; ++place) {
        const std::string star = fmt::format("Star_{}", place);
        // kNoStars hides every place. Otherwise at least three places show: 2 stars give two lit
        // and one unlit, 4 stars give four lit, and the fifth place stays hidden.
        show(star, stars != kNoStars && place <= std::max(stars, kFullStars));
        if (place <= stars) setPicture(star, "midstar1.png");
    }
    // Changes only the look. The button still takes taps, and SelectMissionLayer::chooseHard
    // answers one that comes too early with a message.
    hardButton_->setBright(stars >= kFullStars);
}

void CUISelectMissionItem::SetGuide(int difficulty) {
    show("Image_ptG", difficulty == Difficulty::kNormal);
    show("Image_knG", difficulty == Difficulty::kHard);
}

void CUISelectMissionItem::SetOpenLevel(int level) {
    constexpr std::string_view kPlaceholder = "%d";
    // Works on a copy, so the template survives each call: "Lv %d" with 30 would become "Lv 30".
    // Level 0 blanks the label.
    std::string text = openLevelFormat_;
    if (const size_t at = text.find(kPlaceholder); at != std::string::npos) {
        text.replace(at, kPlaceholder.size(), std::to_string(level));
    }
    setText("Label_48662", level != 0 ? std::move(text) : std::string());
}

void CUISelectMissionItem::SetSLCount(int tries) {
    if (!hasDailyTries(mode_)) return;
    show("Image_cs");
    setText("Label_cs", tr("daysQuest.daysQuest_10", {{"num", tries}}), tries != 0 ? kSomeTries : kNoTries);
}

}  // namespace kx
