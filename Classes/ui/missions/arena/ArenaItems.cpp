/*
 * Turns arena data into things to show: the server's JSON into entries, an entry into a card with
 * a portrait, and a fight record into lines of text. A card remembers the role id from SetInfor
 * and hands it to the handler given to SetTarget when tapped. A record's kind decides both the
 * sentences and the meaning of its numbers, and the record item sizes itself to the lines that
 * result.
 */
#include "ui/missions/arena/ArenaItems.h"

#include <fmt/format.h>

#include "data/JsonUtil.h"
#include "data/RoleTables.h"
#include "data/TextManager.h"
#include "ui/kit/RichLabel.h"
#include "ui/kit/UITools.h"

namespace kx {
namespace {

enum RecordKind { kWon = 1, kOvertaken = 2, kLost = 3, kDefended = 4 };

// The same position in values means different things by kind: the coins of a win are values[1],
// those of a loss values[0]. A win reads six values, an overtaking one and a defence none.
std::vector<std::string> linesOf(const ObjArenaRecord& record) {
    const TextValue name{"name", record.name};
    const auto& values = record.values;
    switch (record.kind) {
        case kWon:
            return {tr("pvp.win1", {name, {"number", values[0]}}),
                    tr("pvp.coinReward", {{"coin", values[1]}, {"number", values[2]}}),
                    tr("pvp.streakReward", {{"number", values[3]}, {"coin", values[4]}, {"number2", values[5]}})};
        case kOvertaken: return {tr("pvp.lose2", {name, {"number", values[0]}})};
        case kLost:
            return {tr("pvp.lose1", {name}), tr("pvp.coinReward", {{"coin", values[0]}, {"number", values[1]}})};
        case kDefended: return {tr("pvp.win2", {name})};
        // An unknown kind gives no lines, so its item stays without text.
        default: return {};
    }
}

}  // namespace

std::vector<ObjArena> arenaEntriesOf(const Json::Value& players) {
    using namespace JsonUtil;
    std::vector<ObjArena> entries;
    for (const Json::Value& player : elements(players)) {
        // The values are matched by position, so these calls must keep the order in which ObjArena
        // takes them.
        entries.push_back({getIntValue(player, "r"), getIntValue(player, "t"), getStringValue(player, "n"),
                           getIntValue(player, "l"), getIntValue(player, "s"), getIntValue(player, "c")});
    }
    return entries;
}

bool ArenaItem::init() {
    ui::Layout* card = addChildAt(UITools::loadLayout("UIArenaItem.json"), {});
    if (card) setSize(card->size());
    return card != nullptr;
}

void ArenaItem::SetInfor(const ObjArena& entry) {
    roleId_ = entry.roleId;
    // An unknown profession leaves the portrait as it was.
    if (const auto* role = RoleDescLib::getRoleDesc(entry.profession))
        setPicture("portrait", role->keyName + "-dlhead.png");
    setText("rank", fmt::format("No.{}", entry.rank));
    setText("name", entry.name);
    setNumber("level", entry.level);
    setNumber("force", entry.force);
}

void ArenaItem::SetTarget(std::function<void(int)> handler) {
    // The portrait, and the card about it: a player taps the name as readily as the face.
    for (const char* part : {"portrait", "card"}) onTap(part, [this, handler] { handler(roleId_); });
}

// Expects an item without children, because the last loop lifts every child and not just the new
// lines.
void ArenaRecordItem::SetInfor(const ObjArenaRecord& record) {
    constexpr int kColor = 0x7FFFFF;
    constexpr int kFontSize = 20;
    constexpr int kWrapWidth = 610;
    Size box;
    for (const std::string& text : linesOf(record)) {
        RichLabel* line = RichLabel::getPlayerRichLabel(text, kColor, kFontSize, RichLabel::kPlain, kWrapWidth);
        addChildAt(line, {0, -box.height});
        box = {kWrapWidth, box.height + RichLabel::GetHeight()};
    }
    setSize(box);
    for (Node* line : children()) line->setY(line->y() + box.height);
}

}  // namespace kx
