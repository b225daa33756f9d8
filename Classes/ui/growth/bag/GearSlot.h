// One of the gear screen's eight places, which shows a worn piece on one tab and a magic stone on the other.
#pragma once

#include "engine/ui/Widgets.h"

namespace kx {

class GearSlot {
public:
    /// Takes over the layout's widgets for slot `index`, 0 to 7.
    GearSlot(ui::Layout& layout, int index);

    bool isComplete() const { return icon_ && frame_ && plate_; }
    ui::ImageView& icon() const { return *icon_; }

    /// The piece of that number, or the empty place.
    void showEquipment(int number);
    /// The inlaid stone; for an empty id, a faint picture of the one that belongs here.
    void showStone(const std::string& stoneId, int rank);
    /// Leaves the bare socket.
    void hideStone();
    void hideFrame() { frame_->setVisible(false); }

private:
    void reset(std::string name, const std::string& emptyPicture);
    void showGoods(const std::string& picture, int quality);

    int position_;
    Ref<ui::ImageView> icon_;
    Ref<ui::ImageView> frame_;
    Ref<ui::ImageView> plate_;
    /// The sparkle, the level and the mark. Effects go on the icon itself, and outlast a redraw.
    Ref<Node> ornaments_;
};

}  // namespace kx
