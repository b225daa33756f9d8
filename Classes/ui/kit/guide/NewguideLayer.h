// The overlay that leads a new player through a guide: it lets touches through to one control at a time.
#pragma once

#include "ui/kit/Blockers.h"
#include "ui/kit/guide/GuideScript.h"

namespace kx {

class GuidePointer;

/// Screens move it on with "TouchPass" (see GuideSteps.h). It never locks the player in: when the control does not
/// appear, or pressing it leads nowhere, the guide ends and sends nothing, so the next city entry tries again.
class NewguideLayer : public JJLayer {
public:
    /// Adds the overlay to `node`, if given, and runs the first step.
    static NewguideLayer* createNewguide(Node* node, GuideMode mode);
    explicit NewguideLayer(GuideMode mode) : mode_(mode) {}
    bool init() override;

    /// Whether this guide is on, or any that leaves the player no choice.
    bool ForceGuide(int guide) const;
    /// It is taking the touches.
    bool isStepActive() const { return active_; }
    bool isSpeaking() const { return dialogue_ != nullptr; }
    /// Where touches pass, in the world; empty for nowhere.
    Rect hole() const;

    bool onTouchBegan(const Touch& touch) override;
    void update(float elapsedSeconds) override;

private:
    void start();
    void ChangeGuide(int cue);
    void HandleTouchEnd();
    void RemoveOrHideOrShowGuildLayer(int order);
    void checkGuide();

    void ClickGuide(bool skipDialogue);
    bool IsHaveDialog() const;
    void speak();
    void RemoveConversionGuide();
    void beginStep(const GuideStep& step);
    void clearHud();
    void HideGuideWithOutDialog();
    void onHolePressed();
    void finish(const Guide& guide);
    void giveUp();
    void switchTo(int guide);
    void takeTouches();
    void rest();

    void RightUpPosGuide();
    void DialogHandGuide(Vec2 hand);

    const GuideMode mode_;
    int guideId_ = -1;
    int subStep_ = 0;
    bool active_ = false;
    bool closingWindows_ = false;
    GuidePointer* pointer_ = nullptr;
    Node* dialogue_ = nullptr;

    const GuideStep* step_ = nullptr;
    std::string target_;
    float secondsWithoutTarget_ = 0;
    int presses_ = 0;
};

}  // namespace kx
