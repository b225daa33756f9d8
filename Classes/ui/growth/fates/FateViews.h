// How a fate looks, wherever it is shown: its name, frame, stat, set bonus and the sparks that carry it.
#pragma once

#include "engine/ui/Widgets.h"
#include "ui/growth/fates/FateRules.h"

namespace kx {

struct FateDesc;

constexpr std::string_view kEmptyFateFrame = "beibai-bk001.png";

/// The row of the fate in that cell; null for an empty or missing cell and for an unknown id.
const FateDesc* fateDescAt(const FateCells& cells, int index);
std::string fateName(const std::string& id);
/// Of what is not open or not reached yet.
Color dormantColor();

/// The widgets that show a fate; any may be null.
struct FateFace {
    ui::Widget* frame = nullptr;
    ui::Widget* icon = nullptr;
    ui::Widget* name = nullptr;
};

/// The better fates sparkle. Null hides the frame and the icon, and empties the name.
void showFateFace(const FateFace& face, const FateDesc* fate);
/// A fate gives one stat; of several, the last is shown.
void showFateStat(ui::Lookup& view, std::string_view nameLabel, std::string_view valueLabel, const FateDesc& fate,
                  int level);

/// A layout's labels for a set: `bonus` is followed by the number of pieces, `member` by a count from `firstMember`.
struct SetLabels {
    std::string_view bonus;
    std::string_view member;
    int firstMember = 0;
};

/// Lights the bonuses and members that `sockets` have.
void showCoverSet(ui::Lookup& view, const SetLabels& labels, const CoverSetDesc& set, const FateCells& sockets);

/// Golden sparks that cross from one point of `parent` to another.
void flySparks(Node& parent, Vec2 from, Vec2 to, int z);
/// Whether the fate worn there can be fed. One at its top level says so in a toast.
bool confirmAppetite(int socket);

}  // namespace kx
