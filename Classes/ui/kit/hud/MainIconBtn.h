// The icon of one module, with its red dot and the sparkle that marks it as new.
#pragma once

#include "engine/ui/Widgets.h"

namespace kx {

/// Named "icon:" and its module id. It is placed by its bottom left corner unless it is centred.
class MainIconBtn : public ui::Widget {
public:
    enum class Part { SecondPicture = 1, Button = 2 };

    static MainIconBtn* create() { return make<MainIconBtn>(); }
    bool init() override;

    /// A `variant` other than 0 follows the picture's name. A module without an icon row has no picture.
    void SetInfor(int module, bool centred, int variant, bool withEffect);
    int module() const { return module_; }
    /// The picture's name in the icon table.
    const std::string& getBtnName() const { return buttonName_; }
    void setBtnName(std::string name) { buttonName_ = std::move(name); }
    /// Only the button has a size.
    Size GetSizeByType(Part part) const { return part == Part::Button ? button_->size() : Size{}; }

    void SetCallBack(ui::TapHandler handler) { button_->onTap(std::move(handler)); }
    void ShowTip(bool on);

private:
    void setEffect();
    void BoundTip();

    Ref<ui::Button> button_;
    Ref<ui::ImageView> redDot_;
    Ref<Node> sparkle_;
    std::string buttonName_;
    int module_ = 0;
};

}  // namespace kx
