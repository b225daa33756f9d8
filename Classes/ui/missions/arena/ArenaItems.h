// The arena's card of an opponent, and an entry of its history.
#pragma once

#include <json/forwards.h>

#include "core/player/RoleRecords.h"
#include "engine/ui/Widgets.h"

namespace kx {

/// Reads the "array" of a reply that lists players.
std::vector<ObjArena> arenaEntriesOf(const Json::Value& players);

class ArenaItem : public ui::Panel {
public:
    static ArenaItem* create() { return make<ArenaItem>(); }
    bool init() override;

    void SetInfor(const ObjArena& entry);
    /// The portrait was tapped.
    void SetTarget(std::function<void(int roleId)> handler);

private:
    int roleId_ = 0;
};

class ArenaRecordItem : public ui::Panel {
public:
    static ArenaRecordItem* create() { return make<ArenaRecordItem>(); }
    void SetInfor(const ObjArenaRecord& record);
};

}  // namespace kx
