// The box in which the guide speaks. It takes every touch; each shows the next line.
#pragma once

#include "data/TextManager.h"
#include "ui/kit/Blockers.h"

namespace kx {

namespace ui {
class ImageView;
class Label;
}  // namespace ui

class NewGuideConversionLayer : public JJLayer {
public:
    static NewGuideConversionLayer* create() { return make<NewGuideConversionLayer>(); }
    bool init() override;

    /// Past the last line it posts "RemoveGuideConversion": at once when there are no lines.
    void setConversionInfo(int guide, int subStep);

    bool onTouchBegan(const Touch& /*touch*/) override { return true; }
    void onTouchEnded(const Touch& touch) override;

private:
    void setDialogInfo();

    std::vector<GuideDialogAtt> lines_;
    size_t line_ = 0;
    ui::ImageView* background_ = nullptr;
    ui::Label* label_ = nullptr;
};

}  // namespace kx
