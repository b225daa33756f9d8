// What each guide of a new player points at, step by step, and what it has the server remember.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kx {

/// Where an overlay stands. Each guide belongs to one of these.
enum class GuideMode { City = 0, Missions = 1, Battle = 2 };

/// The ids that are more than a row of the script.
namespace GuideId {
enum : int {
    None = 0,
    // Hints, which block nothing.
    QuestHint = 1,
    TaskListHint = 2,
    DialogueHint = 3,
    LastHint = DialogueHint,

    SecondDraw = 5,
    WearCard = 6,
    OpenCards = 7,
    RankUp = 14,
    FirstMission = 17,
    SecondMission = 18,
    FeedCard = 24,
    FeedEquipment = 27,
    InlayStones = 28,
    WearAssist = 30,
    TutorialBattle = 33,
    Potion = 34,
};
}  // namespace GuideId

struct GuideStep {
    /// Asked once, as the step begins, for the names that lead to the control: "slot1/slotButton". It may turn a page
    /// to bring the control into view. Empty when the role has nothing to point at.
    std::function<std::string()> target;
    /// Of a round hole; 0 frames the control.
    float radius = 0;
    /// The control is on the HUD, which is cleared of windows and unfolded first.
    bool isModuleIcon = false;
    /// No screen posts "TouchPass" for this control, so the press itself counts.
    bool isUnreported = false;
    /// Opens the window that holds the control, when the control is still not in view a moment after the step
    /// began: a guide that follows another may begin while the last window closes.
    std::function<void()> opener{};
    /// The guide that the server is to remember from this step on.
    std::optional<int> sends{};
};

struct Guide {
    int id = GuideId::None;
    std::string_view name;
    std::vector<GuideStep> steps;
    /// Begins when the last step is passed.
    int next = GuideId::None;
    /// No step sends `next` beforehand, so the end does.
    bool sendsNext = false;
    GuideMode mode = GuideMode::City;
};

/// Null for a hint, and for an id that has no guide in this mode.
const Guide* findGuide(int id, GuideMode mode);

}  // namespace kx
