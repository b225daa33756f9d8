/*
 * Shows each look as one child of the role's body, found again by its tag. start() and stop() turn
 * on a flag per look, so repeated calls do nothing, and then swap the child: an opening gives way
 * to an endless loop, and the loop to an ending played once. attachTo() must come first, as
 * start() shows nothing without a body.
 */
#include "world/combat/BuffEffects.h"

#include "engine/scene/Sprite.h"
#include "world/view/EffectManager.h"

namespace kx {
namespace {

struct LookRow {
    int tag;
    const char* opening;
    const char* loop;
    const char* ending;
    /// Where on the body, as a fraction of its height.
    float height;
};

// The rows stand in the order of Look, which is the index; the assertion below checks their number
// but not their order. Tags must differ, or one look would remove another. A null name means that
// the look has no such phase.
constexpr LookRow kLooks[] = {
    {1001, nullptr, "ef_du_2", nullptr, 0.5f},
    {1002, nullptr, "coveref_ct_1", nullptr, 0.5f},
    {1003, "ef_bing_1", "ef_bing_2", "ef_bing_3", 0.5f},
    {1004, "ef_dun_1", "ef_dun_2", "ef_dun_3", 0.5f},
    {1006, "gb_hunluan_1", "gb_hunluan_2", "gb_hunluan_3", 1},
    {1007, "gb_jingu_1", "gb_jingu_2", "gb_jingu_3", 0},
    {1008, "gb_jiansu_1", "gb_jiansu_2", "gb_jiansu_3", 0},
    {1009, nullptr, nullptr, nullptr, 0.5f},
};
static_assert(std::size(kLooks) == static_cast<size_t>(BuffEffects::Look::Count));

constexpr int kEffectDepth = 1;
constexpr int kOnce = 1;
constexpr int kEndless = 0;

Vec2 pointOn(const Node& body, const LookRow& look) {
    // A body 80 wide and 120 high at x 10 gives (30, 60) for a height of 0.5.
    return {body.width() / 2 - body.x(), body.height() * look.height};
}

/// Puts `effect` in the place of whatever the look shows now.
void replace(Node& body, const LookRow& look, Node* effect) {
    // The old child goes even when the new effect is null, which is how a look without an ending
    // disappears.
    if (Node* shown = body.childByTag(look.tag)) shown->removeFromParent();
    if (!effect) return;
    effect->setPosition(pointOn(body, look));
    body.addChild(effect, kEffectDepth, look.tag);
}

EffectAnim* animation(const char* name, int loops) {
    return name ? EffectManager::getInstance().getAnimEffect(name, loops, 2, 0, 30) : nullptr;
}

}  // namespace

void BuffEffects::attachTo(Node* body) {
    body_ = body;
}

void BuffEffects::start(Look look) {
    const auto index = static_cast<size_t>(look);
    // The body is tested before the flag is set, so a look that is on had a body, and stop() can
    // use it unchecked.
    if (!body_ || std::exchange(isOn_[index], true)) return;
    const LookRow& row = kLooks[index];
    if (look == Look::Pulled) {
        replace(*body_, row, Sprite::fromSheet("chanrao.png"));
    } else if (EffectAnim* opening = animation(row.opening, kOnce)) {
        // The opening is a child of the body, so the body is there whenever it ends.
        opening->setCallBack([body = body_.get(), &row] { replace(*body, row, animation(row.loop, kEndless)); });
        replace(*body_, row, opening);
    } else {
        replace(*body_, row, animation(row.loop, kEndless));
    }
}

void BuffEffects::stop(Look look) {
    const auto index = static_cast<size_t>(look);
    if (std::exchange(isOn_[index], false)) replace(*body_, kLooks[index], animation(kLooks[index].ending, kOnce));
}

void BuffEffects::stopAll() {
    for (size_t index = 0; index < isOn_.size(); ++index) stop(static_cast<Look>(index));
}

void BuffEffects::onFrame() {
    if (!body_ || body_->children().empty()) return;
    // Goes by tag and not by flag, because an ending is still playing after its look has been
    // turned off.
    for (const LookRow& look : kLooks) {
        if (Node* effect = body_->childByTag(look.tag)) effect->setPosition(pointOn(*body_, look));
    }
}

}  // namespace kx
