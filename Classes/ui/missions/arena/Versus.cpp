/*
 * Starts a battle between two fighters from a reply, and puts question and offer dialogs into a
 * window. Both dialog functions go through addDialog, whose shared tag keeps a window to one such
 * dialog at a time.
 */
#include "ui/missions/arena/Versus.h"

#include "core/app/KASound.h"
#include "data/JsonUtil.h"
#include "world/battle/BattleManager.h"
#include "world/combat/FighterInfo.h"

namespace kx {
namespace {

constexpr int kDialogTag = 789;
/// Above the window's content and its animations.
constexpr int kDialogZ = 3000;

BuyTimesTips* addDialog(Node& window) {
    window.removeChildByTag(kDialogTag);
    return window.addChild(BuyTimesTips::create(), kDialogZ, kDialogTag);
}

}  // namespace

void enterVersusBattle(GameType type, const Json::Value& fighters) {
    FighterList both;
    for (const int index : {0, 1}) {
        // An entry that yields no fighter is left out, so the list may be shorter than two.
        if (auto* fighter = FighterInfo::createWithJson(JsonUtil::element(fighters, index))) both.emplace_back(fighter);
    }
    BattleManager::sharedManager().enterGame(kArenaLevelId, type, std::move(both));
}

void askWithin(Node& window, std::string text, std::string confirmName, std::function<void()> onConfirm) {
    BuyTimesTips* dialog = addDialog(window);
    if (!dialog) return;
    const auto closeThenAct = [&window, onConfirm = std::move(onConfirm)] {
        window.removeChildByTag(kDialogTag);
        onConfirm();
    };
    dialog->SetInfo({.confirmName = std::move(confirmName), .onConfirm = closeThenAct, .text = std::move(text)});
}

void offerWithin(Node& window, const std::string& text, DialogType type) {
    // Both kinds of offer confirm with the same value, whatever the type.
    if (BuyTimesTips* dialog = addDialog(window)) dialog->SetInfo(text, type, ConfirmValue::OpenRecharge, &window);
}

ui::TapHandler withButtonSound(std::function<void()> action) {
    return [action = std::move(action)] {
        // The sound comes first because the action may remove the window that holds the button.
        KASound::PlayOtherBtnSound();
        action();
    };
}

}  // namespace kx
