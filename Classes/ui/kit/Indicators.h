// Small widgets that only show something: a number in pictures, a bar, page dots and two looping hints.
#pragma once

#include "engine/ui/Widgets.h"

namespace kx {

class ImageNumber : public ui::Panel {
public:
    static ImageNumber* create() { return make<ImageNumber>(); }

    /// A picture's name with "%d" for the digit.
    void SetPicStr(std::string pattern) { pattern_ = std::move(pattern); }
    /// Shows the five lowest digits at most.
    void SetNumber(int number);
    std::string displayedText() const override { return digits_; }

private:
    std::string pattern_;
    std::string digits_;
};

/// A bar over its background, both with their corner at the widget's position.
class BloodBar : public ui::Panel {
public:
    static BloodBar* create() { return make<BloodBar>(); }
    bool init() override;

    void LoadTextureBar(std::string_view background, std::string_view bar);
    /// 0 or less shows an empty bar.
    void SetMaxValue(float maximum);
    void SetValue(float value);
    /// Slides there, three units a frame.
    void GotoValue(float value) { target_ = value; }
    float value() const { return value_; }
    /// Draws the background over the bar, as a frame.
    void SetGroundTop(bool onTop);

    void update(float elapsedSeconds) override;

private:
    void showValue(float value);

    Ref<ui::ImageView> background_;
    Ref<ui::ImageView> bar_;
    Ref<ui::Panel> window_;
    float maximum_ = 0;
    float value_ = 0;
    float target_ = 0;
};

/// A row of dots, centred above its position.
class PagePoint : public ui::Panel {
public:
    static PagePoint* create() { return make<PagePoint>(); }

    /// Makes that many dark dots; 0 is ignored.
    void SetMaxValue(int count);
    void SetCurValue(int index);
    int current() const { return current_; }

private:
    int current_ = 0;
};

/// A burst along a chain, every seven seconds.
class SkillUpdateAnimation : public ui::Panel {
public:
    static SkillUpdateAnimation* create() { return make<SkillUpdateAnimation>(); }
    bool init() override;

private:
    void burst();

    Ref<ui::ImageView> picture_;
    int frame_ = 1;
};

/// Three arrows lit in turn, on something that can be upgraded.
class UpdateIndicate : public ui::Panel {
public:
    static UpdateIndicate* create() { return make<UpdateIndicate>(); }
    UpdateIndicate() { setSize({80, 80}); }

    /// Stands the arrows on end. Call it before the widget enters the stage.
    void setRotate(bool rotated) { rotated_ = rotated; }
    void onEnter() override;

private:
    void lightNext();

    bool rotated_ = false;
    int lit_ = 0;
};

}  // namespace kx
