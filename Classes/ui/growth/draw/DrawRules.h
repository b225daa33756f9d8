// What a card draw costs and when it is free.
#pragma once

#include <optional>

namespace kx {

class RoleProfile;

/// The "type" of a draw's request and of a result.
enum class DrawType { None = 0, Coin = 1, Diamond = 2, Ten = 3, Fragment = 4 };

/// In gold for a coin draw, else in diamonds. It rises with the day's draws of that kind; nothing without a price row.
std::optional<int> drawPrice(DrawType type, const RoleProfile& role);
/// Of the two single draws; below 1 once it is free.
int secondsUntilFreeDraw(DrawType type, const RoleProfile& role);
bool isDrawFree(DrawType type, const RoleProfile& role);

/// Sends the draw, for free where it can be, or tells the player what is short.
void requestDraw(DrawType type);
/// The same from a result's button, which never claims a free single draw and leaves gold to the server.
void requestDrawAgain(DrawType type);

/// Moves on the guides that lead through a draw.
void passDrawGuide();
bool inDrawGuide();

}  // namespace kx
