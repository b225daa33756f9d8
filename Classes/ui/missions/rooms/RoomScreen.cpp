/*
 * Holds what the room screens share: finding a dungeon by its position, reading a player out of a
 * reply, and a base layer that loads a layout, wires its buttons and hands over to the next
 * screen.
 */
#include "ui/missions/rooms/RoomScreen.h"

#include "core/app/KASound.h"
#include "core/player/RoleProfile.h"
#include "data/JsonUtil.h"
#include "ui/kit/TouchPriority.h"
#include "ui/kit/hud/MainLayer.h"

namespace kx {

const AreaDesc* dungeonAt(int index) {
    const auto dungeons = RoleProfile::GetObjMultiScriptList();
    return index >= 0 && index < std::ssize(dungeons) ? dungeons[index] : nullptr;
}

// The meaning of `members` follows figureKey: with "ic" a 1 marks the captain, with "s" it is the
// figure the invite list shows as lb_power.
RoomInfo readRoomPlayer(const Json::Value& player, std::string_view figureKey) {
    using namespace JsonUtil;
    return {.name = getStringValue(player, "n"),
            .pid = getStringValue(player, "pid"),
            .captainLevel = getIntValue(player, "l"),
            .captainProfession = getIntValue(player, "rtp"),
            .members = getIntValue(player, figureKey),
            .roomId = getIntValue(player, "rd")};
}

bool RoomScreen::loadScreen(std::string_view layoutName, int touchPriority) {
    constexpr int kAboveTheHud = 1000;
    setZOrder(kAboveTheHud);
    setTouchPriority(touchPriority);
    setTouchEnabled(true);
    root_ = UITools::addLayout(this, layoutName, TouchPriority::kWindowFrame);
    return root_ != nullptr;
}

void RoomScreen::onButton(std::string_view name, std::function<void()> handler) {
    // Whether the button cancels is settled now, because the name is only a view and the text
    // behind it may be gone by the time of the tap.
    root_->onTap(name, [handler = std::move(handler), cancels = name == "btn_close"] {
        cancels ? KASound::PlayCancleBtnSound() : KASound::PlayOtherBtnSound();
        handler();
    });
}

void RoomScreen::replaceWith(Node* next) {
    // Checked first, so that this screen stays when there is no HUD to hold the next one.
    if (!cityHud()) return;
    removeFromParent();
    cityHud()->addChild(next);
}

ui::ListView* RoomScreen::emptiedList(std::string_view name) {
    auto* list = root_->find<ui::ListView>(name);
    if (list) list->removeAllChildren();
    return list;
}

void RoomRow::dress(ui::Layout& layout) {
    setPictures("jineng-dt003.png", "jineng-dt005.png");
    sliceTo({630, 50});
    if (ui::Widget* columns = layout.find("columns")) addChild(columns->clone())->setVisible(true);
}

}  // namespace kx
