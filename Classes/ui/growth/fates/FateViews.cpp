/*
 * Puts fates, their stats and their sets into widgets that the caller hands in, and keeps no state
 * between calls. A null from fateDescAt can go straight to showFateFace, which then clears the
 * view. Fates take the colour of their table entry, while set lines and members switch between a
 * reached and a dormant colour.
 */
#include "ui/growth/fates/FateViews.h"

#include <fmt/format.h>

#include "core/player/RoleProfile.h"
#include "data/EquipTables.h"
#include "data/ItemTables.h"
#include "engine/action/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "ui/kit/Quality.h"
#include "ui/kit/UITools.h"
#include "ui/kit/WeakTips.h"

namespace kx {
namespace {

constexpr int kSparkleTag = 100;
constexpr int kSetSize = 8;
constexpr int kTopLevelPrompt = 1063;

Color setColor(bool reached) {
    constexpr int kReachedColor = 1;
    return reached ? UITools::GetColor(kReachedColor) : dormantColor();
}

}  // namespace

const FateDesc* fateDescAt(const FateCells& cells, int index) {
    const ObjFatePackCell* cell = fateAt(cells, index);
    return cell ? FateLib::getFateDesc(cell->id) : nullptr;
}

std::string fateName(const std::string& id) {
    return tr(fmt::format("equipitems.{}.name", id));
}

Color dormantColor() {
    constexpr int kDormantColor = 98;
    return UITools::GetColor(kDormantColor);
}

// Each part of the face is optional. Without a fate the frame and icon are hidden and the name is
// emptied, so a reused view shows nothing of the fate before.
void showFateFace(const FateFace& face, const FateDesc* fate) {
    if (face.frame) {
        face.frame->setVisible(fate != nullptr);
        if (fate) face.frame->setPicture(fmt::format("minggeicon-dt00{}.png", fate->color));
    }
    if (face.icon) {
        face.icon->setVisible(fate != nullptr);
        // Removed even when a new one follows, or sparkles would gather with each call.
        face.icon->removeChildByTag(kSparkleTag);
        if (fate) {
            face.icon->setPicture(fate->icon);
            face.icon->addChild(qualitySparkle(fate->color), 1, kSparkleTag);
        }
    }
    if (face.name) {
        face.name->setText(fate ? fateName(fate->id) : "");
        if (fate) face.name->setTextColor(UITools::GetColor(fate->color));
    }
}

void showFateStat(ui::Lookup& view, std::string_view nameLabel, std::string_view valueLabel, const FateDesc& fate,
                  int level) {
    // Only the last stat is shown; a level without stats hides both labels.
    const auto stats = fate.getProp(level).formatString();
    view.show(nameLabel, !stats.empty());
    view.show(valueLabel, !stats.empty());
    if (stats.empty()) return;
    const Color color = UITools::GetColor(fate.color);
    view.setText(nameLabel, stats.back().first, color);
    view.setText(valueLabel, fmt::format("+{}", stats.back().second), color);
}

void showCoverSet(ui::Lookup& view, const SetLabels& labels, const CoverSetDesc& set, const FateCells& sockets) {
    const int worn = wornCount(set, sockets);
    // Bonuses come at 2, 4, 6 and 8 pieces. With 5 worn, the lines for 2 and 4 take the reached
    // colour and the others stay dormant.
    for (int pieces = 2; pieces <= kSetSize; pieces += 2) {
        const auto stats = set.getProp(pieces).formatString();
        const std::string line = stats.empty() ? ""
                                               : tr("setDesc.setAttr2", {{"curNum", pieces},
                                                                         {"totalNum", kSetSize},
                                                                         {"attrName1", stats.front().first},
                                                                         {"attrValue1", stats.front().second}});
        view.setText(fmt::format("{}{}", labels.bonus, pieces), line, setColor(worn >= pieces));
    }
    for (int member = 0; member < kSetSize; ++member) {
        // Labels are numbered on from firstMember: if that is 1, the first member uses 1 and the
        // eighth uses 8. Labels beyond the set's own members are hidden.
        const std::string label = fmt::format("{}{}", labels.member, labels.firstMember + member);
        const bool exists = member < std::ssize(set.equips);
        view.show(label, exists);
        if (!exists) continue;
        const std::string& id = set.equips[member];
        view.setText(label, fateName(id), setColor(std::ranges::count(sockets, id, &ObjFatePackCell::id) > 0));
    }
}

void flySparks(Node& parent, Vec2 from, Vec2 to, int z) {
    constexpr float kFlightSeconds = 0.5f;
    // The sparks remove themselves on arrival, so the caller has nothing to clean up.
    if (Node* sparks = parent.addChildAt(ParticleSystem::create("pics/particle/jinbief.plist"), from, z))
        sparks->run(act::sequence({act::moveTo(kFlightSeconds, to), act::removeSelf()}));
}

bool confirmAppetite(int socket) {
    const Appetite appetite = appetiteOf(currentRole().fateCells, socket);
    // Only a sated fate gets a prompt; a socket without a fate is refused silently.
    if (appetite == Appetite::Sated) WeakTipEnum::showPromptWithRetCode(kTopLevelPrompt);
    return appetite == Appetite::Hungry;
}

}  // namespace kx
