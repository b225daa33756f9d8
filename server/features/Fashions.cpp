// Fashions: changing into one that the role owns.
#include "server/Feature.h"

namespace server {
namespace {

// Owning a fashion is not enough: VIP level and role level are checked at each change, in that
// order, so a role that falls short of both is answered NeedsVip.
void wear(Call& call) {
    const auto& fashion = call.tables.row("fashions", call.number("id"));
    require(contains(call.role[key::kFashions], fashion["id"]), Code::NotAllowed);
    require(call.role.number(key::kVipLevel) >= fashion["vip"].asInt(), Code::NeedsVip);
    require(call.role.level() >= fashion["level"].asInt(), Code::NeedsLevel);
    call.role[key::kFashion] = fashion["id"];
}

const Feature kFashions{"fashions", [](Registry& registry) { registry.action("ChangeFashion", wear); }};

}  // namespace
}  // namespace server
