// What the soul weapon's windows share: its picture, its stats, its sockets and the news of an upgrade.
#pragma once

#include <string_view>

#include "engine/ui/Lookup.h"

namespace kx {

class LifeSqItem;
struct PropertyStruct;
struct ResponseData;
struct WeaponDesc;

constexpr int kWeaponSocketCount = 8;
/// The guide that leads through the first upgrade.
constexpr int kHorcruxGuide = 15;

/// A tap on it, when it is open, replaces `window` with soul refining.
LifeSqItem* makeSocket(int socket, Node& window);
/// The toast and the sounds of a reply to "SpiritStrengthen".
void announceUpgrade(const ResponseData& reply, int levelBefore);

/// Gives the image the weapon's picture, with its profession's aura over it.
void showWeaponWithAura(ui::Widget* image);
void showStageName(ui::Lookup& layout, std::string_view label, const WeaponDesc& stage);
/// Attack, defence and health, in the labels named `stem` and 0 to 2.
void showWeaponStats(ui::Lookup& layout, std::string_view stem, const PropertyStruct& stats);

}  // namespace kx
