/*
 * Holds the drawing and feedback that the weapon windows have in common: socket items that lead to
 * soul refining, the announcement of an upgrade, and helpers that fill a layout's picture, name
 * and stat labels. The helpers read the profile when called, so they belong after a reply has
 * updated it.
 */
#include "ui/growth/horcrux/WeaponView.h"

#include <fmt/format.h>

#include "core/app/KASound.h"
#include "core/net/ResponseData.h"
#include "core/player/RoleProfile.h"
#include "data/GrowthTables.h"
#include "data/RoleTables.h"
#include "ui/growth/fates/LifeSqItem.h"
#include "ui/growth/fates/SoulPearlLayer.h"
#include "ui/growth/horcrux/WeaponRules.h"
#include "ui/kit/UITools.h"
#include "ui/kit/WeakTips.h"
#include "world/view/EffectManager.h"

namespace kx {

LifeSqItem* makeSocket(int socket, Node& window) {
    LifeSqItem* item = LifeSqItem::create();
    item->setName(fmt::format("socket{}", socket));
    item->SetInfor(socket);
    // The window is held by reference and must outlive the socket. It is removed last, since its
    // removal can destroy the socket whose callback is running.
    item->SetCallBack([item, &window] {
        if (item->isLocked()) return;
        SoulPearlLayer::open(item->socket());
        window.removeFromParent();
    });
    return item;
}

void announceUpgrade(const ResponseData& reply, int levelBefore) {
    constexpr int kOneLevelPrompt = 21;
    constexpr int kSeveralLevelsPrompt = 22;
    if (!reply.ok()) {
        KASound::playEffectSound("ui_upgrat_failure");
        return;
    }
    // From level 12 to 13 prompt 21 appears, and from 12 to 15 prompt 22 with the number 3.
    // Without a gain there is no toast, but the success sounds still play.
    if (const int gained = currentRole().weaponStrengthLevel - levelBefore; gained > 0)
        WeakTipEnum::showPromptWithRetCode(gained == 1 ? kOneLevelPrompt : kSeveralLevelsPrompt, {{"number", gained}});
    KASound::PlayStrenthSound();
    KASound::playEffectSound("ui_upgrat_success");
}

void showWeaponWithAura(ui::Widget* image) {
    if (!image || !weaponStage()) return;
    image->setPicture(weaponPicture());
    // Takes out the aura of the previous call, which would otherwise stay beneath the new one.
    image->removeAllChildren();
    if (const RoleDescribe* hero = RoleDescLib::getRoleDesc(currentRole().profession))
        image->addChild(EffectManager::getInstance().getAnimEffect("hunqi_" + hero->keyName, 0));
}

void showStageName(ui::Lookup& layout, std::string_view label, const WeaponDesc& stage) {
    layout.setText(label, tr(fmt::format("spirit.spirit{}", stage.id)), UITools::GetColor(stage.color));
}

void showWeaponStats(ui::Lookup& layout, std::string_view stem, const PropertyStruct& stats) {
    for (int i = 0; const int value : {stats.attack, stats.defense, stats.blood})
        layout.setNumber(fmt::format("{}{}", stem, i++), value);
}

}  // namespace kx
