// What the three screens of the dungeon rooms have in common: a modal layout, and rows in a list.
#pragma once

#include "core/player/RoleRecords.h"
#include "ui/kit/UITools.h"

namespace kx {

struct AreaDesc;
struct ResponseData;

constexpr int kNoDungeon = -1;
constexpr int kRoomPlaces = 3;

/// By its place in the list of dungeons; null when there is none.
const AreaDesc* dungeonAt(int index);
/// A player as every room reply describes one. `figureKey` names the number that goes into `members`.
RoomInfo readRoomPlayer(const Json::Value& player, std::string_view figureKey);

class RoomScreen : public Layer {
protected:
    /// The screen swallows every touch that its layout leaves. False when the layout cannot be read.
    bool loadScreen(std::string_view layoutName, int touchPriority);
    /// A button with the usual sound.
    void onButton(std::string_view name, std::function<void()> handler);
    /// Gives way to another screen on the city HUD.
    void replaceWith(Node* next);
    /// The list of that name, emptied.
    ui::ListView* emptiedList(std::string_view name);

    Ref<ui::Layout> root_;
};

/// A line of a list of rooms or players.
class RoomRow : public ui::Button {
protected:
    /// Takes the row's skin, and a copy of the layout's "columns" with its labels.
    void dress(ui::Layout& layout);
};

}  // namespace kx
