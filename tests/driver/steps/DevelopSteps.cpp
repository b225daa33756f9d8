// The detail popups and development panels, opened directly and in the modes that nothing in the game opens.
#include <map>

#include "core/player/BackpackManager.h"
#include "core/player/CardManager.h"
#include "tests/driver/client/Client.h"
#include "tests/driver/script/Vocabulary.h"
#include "ui/growth/develop/DetailInfo.h"
#include "ui/growth/develop/DevelopPanel.h"
#include "ui/kit/UITools.h"

namespace drive {
namespace {

using namespace kx;

constexpr int kPanelZ = 100;

struct Subject {
    GrowableKind kind;
    int number;
};

/// The best that the role owns of a code; for a code that it does not own, a number that is nobody's.
Subject ownedAs(const std::string& code) {
    for (const auto& card : CardManager::getInstance().getAllCard()) {
        if (card->cardId == code) return {GrowableKind::Card, card->cardIndex};
    }
    for (const auto& piece : BackpackManager::getInstance().getAllEquip()) {
        if (piece->itemId == code) return {GrowableKind::Equip, piece->instanceId};
    }
    return {code.starts_with('C') ? GrowableKind::Card : GrowableKind::Equip, 99999};
}

DetailMode modeNamed(const std::string& name) {
    static const std::map<std::string, DetailMode> kModes{{"plain", DetailMode::Keep},
                                                          {"main", DetailMode::Main},
                                                          {"level", DetailMode::LevelUp},
                                                          {"evolution", DetailMode::Evolution},
                                                          {"strengthen", DetailMode::Strengthen}};
    const auto mode = kModes.find(name);
    if (mode == kModes.end()) fail("there is no mode {}", name);
    return mode->second;
}

const Step kOpenDetail("open detail", "CODE plain|main", [](Words& words) {
    const auto [kind, number] = ownedAs(words.text());
    DetailInfo::open(windowHost(), kPanelZ, kind, number, modeNamed(words.text()));
    runFrame();
});

const Step kOpenPreview("open preview", "CODE", [](Words& words) {
    showItemPreview(windowHost(), words.text());
    runFrame();
});

const Step kOpenDevelopment("open development", "CODE main|level|evolution|strengthen", [](Words& words) {
    const auto [kind, number] = ownedAs(words.text());
    windowHost()->addChild(DevelopPanel::create(kind), kPanelZ)->SetInfor(number, modeNamed(words.text()));
    runFrame();
});

}  // namespace
}  // namespace drive
