#include "ui/growth/bag/GearSlot.h"

#include <fmt/format.h>

#include "core/player/BackpackManager.h"
#include "data/EquipTables.h"
#include "engine/action/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "ui/growth/bag/BagWidgets.h"
#include "ui/kit/LevelPlate.h"
#include "ui/kit/Quality.h"

namespace kx {

GearSlot::GearSlot(ui::Layout& layout, int index)
    : position_(index + 1),
      icon_(layout.find<ui::ImageView>(fmt::format("Equip_{}", position_))),
      frame_(layout.find<ui::ImageView>(fmt::format("EquipColor_{}", position_))),
      plate_(layout.find<ui::ImageView>(fmt::format("ImageNum_{}", position_))),
      ornaments_(icon_ ? icon_->addChild(Node::create()) : nullptr) {}

void GearSlot::showEquipment(int number) {
    reset(fmt::format("Equip_{}", position_), fmt::format("equipicon-dt01{}.png", position_));
    const EquipStruct* piece = BackpackManager::getInstance().getEquip(number);
    const auto look = piece && piece->isDescribed() ? goodsLook(piece->itemId) : std::nullopt;
    if (!look) return;
    showGoods(look->icon, look->quality);
    const EquipDesc& equip = *piece->getEquipDesc();
    ornaments_->addChild(createLv(piece->getLevel(), equip.levelLimit, equip.quality2));
    if (piece->canEvolve) addMarker(*ornaments_, kSlotCorner);
}

void GearSlot::showStone(const std::string& stoneId, int rank) {
    constexpr int kFaint = 40;
    constexpr float kPulseSeconds = 1.5f;
    const std::string name = fmt::format("mstoneicon-dt01{}", position_);
    reset(name, name + ".png");
    const MagicStoneDescribe* stone = stoneId.empty() ? MagicStoneDeslib::getMagicStoneDesByBodyPos(position_, rank)
                                                      : MagicStoneDeslib::getMagicStoneDesByID(stoneId);
    const auto look = stone ? goodsLook(stone->id) : std::nullopt;
    if (!look) return;
    if (!stoneId.empty()) return showGoods(look->icon, stone->color);

    icon_->setPicture(look->icon);
    icon_->setOpacity(kFaint);
    plate_->setPicture("nbk_003.png");
    plate_->setVisible(true);
    plate_->run(act::forever(act::sequence({act::fadeOut(kPulseSeconds), act::fadeIn(kPulseSeconds)})));
}

void GearSlot::hideStone() {
    for (Node* part : {icon_.get(), frame_.get(), plate_.get()}) part->setVisible(false);
}

void GearSlot::reset(std::string name, const std::string& emptyPicture) {
    ornaments_->removeAllChildren();
    icon_->setName(std::move(name));
    icon_->setPicture(emptyPicture);
    icon_->setOpacity(255);
    icon_->setVisible(true);
    frame_->setVisible(false);
    plate_->stopAllActions();
    plate_->setOpacity(255);
    plate_->setVisible(false);
}

void GearSlot::showGoods(const std::string& picture, int quality) {
    icon_->setPicture(picture);
    frame_->setPicture(qualityFrame(quality));
    frame_->setVisible(true);
    plate_->setPicture("nbk_002.png");
    plate_->setVisible(true);
    ornaments_->addChild(qualitySparkle(quality));
}

}  // namespace kx
