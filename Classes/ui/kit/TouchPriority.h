// The ladder that orders every layer's claim to a touch. Lower is asked first.
#pragma once

#include <limits>

namespace kx::TouchPriority {

constexpr int kSystemDialog = std::numeric_limits<int>::min();
constexpr int kBusyOverlay = kSystemDialog + 1;
constexpr int kTapGuard = kSystemDialog + 2;
constexpr int kGuideConversation = -99999;
constexpr int kGuide = -99998;
constexpr int kNewFunctionShow = -90000;
constexpr int kDialogButtons = -3000;
constexpr int kDialog = -2999;
constexpr int kItemBoard = -2300;
constexpr int kTip = -2001;
constexpr int kTipButtons = -2000;
constexpr int kEditBox = -1000;
constexpr int kWindowList = -201;
constexpr int kWindowFrame = -200;
constexpr int kWindowContent = -199;
constexpr int kWindow = -128;
constexpr int kBelowWindow = -127;
constexpr int kMask = 0;
constexpr int kOverlay = 1;

}  // namespace kx::TouchPriority
