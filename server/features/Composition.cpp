// Composing materials into finer ones.
#include <algorithm>

#include "server/Economy.h"
#include "server/Feature.h"

namespace server {
namespace {

void compose(Call& call) {
    const auto code = call.text("materialId");
    const auto& material = call.tables.row("item", code);
    const int need = material["compositeNum"].asInt();
    const int cost = material["compositeCost"].asInt();
    // Besides refusing what cannot be composed, this keeps the division below from meeting a zero.
    require(need > 0, Code::NotAllowed);

    int times = 1;
    if (const bool once = call.numberIn("type", 0, 1) == 1; !once) {
        // As many as both stocks allow: 17 held at 5 each make 3, but 250 gold at 100 each cuts
        // that to 2. A cost of 0 sets no limit.
        times = holding(call.role, code) / need;
        if (cost > 0) times = std::min(times, holding(call.role, kGold) / cost);
        times = std::max(times, 1);  // So that the charge says what is short.
    }
    charge(call.role, {{code, times * need}, {kGold, times * cost}});
    grant(call.role, material["compositeTarget"].asString(), times);
}

const Feature kComposition{"composition", [](Registry& registry) { registry.action("Composite", compose); }};

}  // namespace
}  // namespace server
