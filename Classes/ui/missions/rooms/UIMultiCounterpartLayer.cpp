/*
 * Lists the dungeons, asks for the open rooms of the chosen one and leads on to the lobby. Tapping
 * a dungeon sets selected_ and sends a request; the reply is parsed into the role's rooms, and the
 * rows are rebuilt from there. Creating, quick entry and joining all go through enterRoom, which
 * only prepares the lobby and swaps it in; the lobby sends the request itself.
 */
#include "ui/missions/rooms/UIMultiCounterpartLayer.h"

#include <fmt/format.h>

#include "core/net/KAAction.h"
#include "core/player/RoleProfile.h"
#include "data/JsonUtil.h"
#include "data/MissionTables.h"
#include "data/TextManager.h"
#include "ui/kit/TouchPriority.h"

namespace kx {
namespace {

constexpr int kLevelRange = 20;

}  // namespace

/// One dungeon.
class UIMultiCounterpartButton : public ui::Button {
public:
    void initLayer(ui::Layout& layout, const AreaDesc& dungeon) {
        constexpr Color kLocked{80, 80, 80};
        setPicture("pics/newTexture/" + dungeon.areaIcon);
        setSize({160, 300});
        if (ui::Widget* plate = layout.find("dungeonPlate")) addChild(plate->clone())->setVisible(true);
        setText("Counterpart_Name", tr(fmt::format("areaDesc.areaName.A{}", dungeon.id)));
        setText("openLevel", fmt::format("Level:{}", dungeon.openLevel));
        // A dungeon above the player's level cannot be tapped, and the grey tint below follows
        // from that same state.
        setTouchable(currentRole().level() >= dungeon.openLevel);
        if (!isTouchable()) setColor(kLocked);
    }

    void setInfoVisible(bool chosen) {
        show("select", chosen);
        setPicture("board", chosen ? "guanqiaxuanze-dt001.png" : "guanqiaxuanze-dt002.png");
    }
};

/// One room.
class UIMultiCounterpartInfoButton : public RoomRow {
public:
    void initLayer(ui::Layout& layout, const RoomInfo& room) {
        dress(layout);
        setText("group_name", room.name);
        setNumber("captainLevel", room.captainLevel);
        // A room of level 35 reads "35-55", in red when roomAdmits turns the player's level down.
        setText("levelRange", fmt::format("{}-{}", room.level, room.level + kLevelRange),
                roomAdmits(room, currentRole().level()) ? ui::palette::kText : ui::palette::kRed);
        setText("members", fmt::format("{}/{}", room.members, kRoomPlaces));
    }
};

std::vector<RoomInfo> readRooms(const Json::Value& reply) {
    std::vector<RoomInfo> rooms;
    for (const Json::Value& members : JsonUtil::elements(reply, "array")) {
        RoomInfo& room = rooms.emplace_back();
        for (const Json::Value& entry : JsonUtil::elements(members)) {
            const RoomInfo member = readRoomPlayer(entry, "ic");
            // readRoomPlayer has put "ic" into member.members, so 1 means captain here, whereas
            // room.members counts heads. The captain gives the room its name and the level on its
            // row.
            if (member.members == 1) {
                room.name = member.name;
                room.captainLevel = member.captainLevel;
                room.captainProfession = member.captainProfession;
            }
            room.roomId = member.roomId;
            // Members of levels 30, 42 and 37 make a room of level 42, whoever the captain is.
            room.level = std::max(room.level, member.captainLevel);
            ++room.members;
        }
    }
    return rooms;
}

bool roomAdmits(const RoomInfo& room, int level) {
    // Both ends are admitted: a room of level 40 takes 40 to 60. Level 39 fails the first test,
    // and 61 fails the second, as 61 - 20 = 41.
    return level >= room.level && level - kLevelRange <= room.level;
}

bool UIMultiCounterpartLayer::init() {
    if (!RoomScreen::init() || !loadScreen("UIPvp.json", TouchPriority::kWindow)) return false;
    onButton("btn_close", [this] { removeFromParent(); });
    onButton("btn_refresh", [this] { askForRooms(); });
    onButton("btn_create", [this] { enterRoom(RoomEntry::Create); });
    onButton("btn_quick", [this] { enterRoom(RoomEntry::Quick); });
    loadLayer();
    return true;
}

void UIMultiCounterpartLayer::onEnter() {
    RoomScreen::onEnter();
    observeOnStage("GetPveRoomsInfo", [this](const ResponseData& reply) {
        if (!reply.ok()) return;
        refreshData(reply.data);
        refresh();
    });
}

void UIMultiCounterpartLayer::onExit() {
    // The rooms live in the role's record rather than in this screen, so they would otherwise
    // outlast it.
    currentRole().rooms.clear();
    RoomScreen::onExit();
}

void UIMultiCounterpartLayer::loadLayer() {
    ui::ListView* list = emptiedList("dungeons");
    // dungeonAt returns null past the last dungeon, which ends the loop. A button's place in
    // dungeonButtons_ is thus its dungeon's index.
    for (int index = 0; list && dungeonAt(index); ++index) {
        auto* button = dungeonButtons_.emplace_back(make<UIMultiCounterpartButton>());
        button->initLayer(*root_, *dungeonAt(index));
        button->onTap([this, index] { onSelectChange(index); });
        list->addChild(button);
    }
}

void UIMultiCounterpartLayer::onSelectChange(int index) {
    // The exchange stores the new index and yields the old one, so tapping the chosen dungeon
    // again sends nothing; btn_refresh is there for that.
    if (std::exchange(selected_, index) == index) return;
    for (auto* button : dungeonButtons_) button->setInfoVisible(button == dungeonButtons_[index]);
    askForRooms();
}

void UIMultiCounterpartLayer::askForRooms() const {
    // Until a dungeon is chosen selected_ is -1, dungeonAt gives null and no request goes out.
    if (const AreaDesc* dungeon = dungeonAt(selected_)) KAAction::SendGetPveRoomsInfo(dungeon->id);
}

void UIMultiCounterpartLayer::refreshData(const Json::Value& reply) {
    currentRole().rooms = readRooms(reply);
}

void UIMultiCounterpartLayer::refresh() {
    ui::ListView* list = emptiedList("rooms");
    if (!list) return;
    root_->setText("hint", currentRole().rooms.empty() ? tr("rooms.none") : "");
    for (const RoomInfo& room : currentRole().rooms) {
        auto* row = make<UIMultiCounterpartInfoButton>();
        row->initLayer(*root_, room);
        // The room is captured by value, because the next reply replaces the list that this loop
        // runs over.
        row->onTap([this, room] {
            // Rooms that do not fit the player's level are still listed; tapping them does
            // nothing.
            if (roomAdmits(room, currentRole().level())) enterRoom(RoomEntry::Join, room.roomId);
        });
        list->addChild(row);
    }
}

void UIMultiCounterpartLayer::enterRoom(RoomEntry kind, int roomId) {
    auto* lobby = dungeonAt(selected_) ? UIMutiCounterpartLineLayer::create() : nullptr;
    if (!lobby) return;
    // Must come before the swap, as the lobby's onEnter reads these values to choose its request.
    // It takes the dungeon's index, not its id.
    lobby->initLayerInof(kind, selected_, roomId);
    replaceWith(lobby);
}

}  // namespace kx
