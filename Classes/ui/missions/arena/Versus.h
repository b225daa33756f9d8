// What the arena's and the ladder's windows share.
#pragma once

#include <json/forwards.h>

#include "ui/kit/BuyTimesTips.h"
#include "world/battle/GameType.h"

namespace kx {

/// Starts the battle between the first two fighters of a reply's "array".
void enterVersusBattle(GameType type, const Json::Value& fighters);

/// These dialogs are the window's children, and so go when it does.
void askWithin(Node& window, std::string text, std::string confirmName, std::function<void()> onConfirm);
void offerWithin(Node& window, const std::string& text, DialogType type);

/// A handler that plays the button sound first.
ui::TapHandler withButtonSound(std::function<void()> action);

}  // namespace kx
