// Wearing pieces of equipment, and parting with them.
#include "server/Economy.h"
#include "server/Feature.h"
#include "server/Record.h"
#include "server/features/Cards.h"

namespace server {
namespace {

/// A piece that is put on pushes out what was worn in its place.
void change(Call& call) {
    const auto type = call.text("type");
    const int number = call.number("number");
    require(type == "on" || type == "off", Code::BadRequest);
    const auto& piece = call.tables.row("equip", owned(call.role, Owned::Equip, number)["id"]);
    const int slot = piece["position"].asInt() - 1;
    require(slot >= 0 && slot < kBodyPartCount && suits(call.role, piece), Code::NotAllowed);

    auto& worn = call.role[key::kWornEquips][slot];
    require(type == "on" || worn == number, Code::NotAllowed);
    worn = type == "on" ? number : kEmptySlot;
}

/// Takes the piece away and returns its row of the item table.
const Json::Value& giveUp(Call& call, int number) {
    return call.tables.row("item", removeOwned(call.role, Owned::Equip, number)["id"]);
}

void sell(Call& call) {
    const int price = giveUp(call, call.number("number"))["sellCoin"].asInt();
    require(price >= 0, Code::NotAllowed);
    grant(call.role, kGold, price);
}

void decompose(Call& call) {
    const int color = giveUp(call, call.number("index"))["color"].asInt();
    auto yield = pairList(call.tables.ruleValue("decomposeYield"));
    for (auto& amount : yield) amount.count *= color;
    reward(call.role, yield);
}

void join(Registry& registry) {
    registry.action("ChangeEquip", change);
    registry.action("SellEquip", sell);
    registry.action("DecomposeEquip", decompose);
}

const Feature kEquipment{"equipment", join};

}  // namespace
}  // namespace server
