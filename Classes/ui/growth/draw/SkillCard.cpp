/*
 * Shows the three draw offers, turns taps into requests and reveals what the replies bring. A tap
 * goes through requestDraw; the answer comes back as "ExtractCard", which opens a CardShow over
 * the window and refreshes the panels. makeView reads everything anew from the current role, so it
 * can run at the start, each second and after a reply.
 */
#include "ui/growth/draw/SkillCard.h"

#include <fmt/format.h>

#include "core/app/KASound.h"
#include "core/net/ResponseData.h"
#include "core/player/RoleProfile.h"
#include "core/util/TimeManager.h"
#include "data/TextManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "ui/growth/draw/CardShow.h"

namespace kx {
namespace {

constexpr int kShowZ = 10;

struct Offer {
    DrawType type;
    const char* panel;
    const char* currency;
};
constexpr Offer kOffers[]{
    {DrawType::Coin, "coinDraw", "currency.coin"},
    {DrawType::Diamond, "diamondDraw", "currency.money"},
    {DrawType::Ten, "tenDraw", "currency.money"},
};

std::string priceText(const Offer& offer, const RoleProfile& role) {
    if (isDrawFree(offer.type, role)) return tr("cardShop.cardShop_1");
    const auto price = drawPrice(offer.type, role);
    return price ? fmt::format("{}{}", *price, tr(offer.currency)) : std::string();
}

}  // namespace

bool SkillCard::init() {
    if (!UITemplat::init() || !loadContent("SkillCard.json", TouchPriority::kWindowList)) return false;
    // Each offer has two widgets, such as btn_tenDraw and buy_tenDraw, that do the same.
    for (const char* prefix : {"btn_", "buy_"}) {
        content()->onTap(std::string(prefix) + "coinDraw", [this] { menuJBOnce(); });
        content()->onTap(std::string(prefix) + "diamondDraw", [this] { menuJZOnce(); });
        content()->onTap(std::string(prefix) + "tenDraw", [this] { menuJZTen(); });
    }
    makeView();
    schedule("countdown", 1, [this] { makeView(); });
    passDrawGuide();
    return true;
}

void SkillCard::onEnter() {
    UITemplat::onEnter();
    observeOnStage("ExtractCard", [this](const ResponseData& reply) { NetWorkCallBack(reply); });
}

void SkillCard::menuJZTen() {
    KASound::PlayOtherBtnSound();
    requestDraw(DrawType::Ten);
}

void SkillCard::makeView() {
    const RoleProfile& role = currentRole();
    for (const Offer& offer : kOffers) {
        ui::Widget* panel = content()->find(offer.panel);
        if (!panel) continue;
        const bool free = isDrawFree(offer.type, role);
        panel->setText("price", priceText(offer, role), free ? ui::palette::kTeal : ui::palette::kText);
        // The ten have no clock, so their panel gets neither timer nor sparkles.
        if (offer.type == DrawType::Ten) continue;

        panel->show("timer", !free);
        if (!free)
            panel->setText("countdown", TimeManager::formatTime(secondsUntilFreeDraw(offer.type, role), "HH:MM:SS"));
        Node* orbit = panel->find("orbit");
        if (orbit && !free) orbit->removeAllChildren();
        // This runs each second, so sparkles go only into an empty orbit; otherwise new ones would
        // pile up on the old.
        if (orbit && free && orbit->children().empty()) ParticleEffectCard(*orbit);
    }
}

void SkillCard::ParticleEffectCard(Node& orbit) {
    constexpr float kPointsASecond = 250;
    // Time follows length, which keeps the speed even on long and short edges: 500 points take 2
    // seconds.
    const auto edge = [](Vec2 way) { return act::moveBy(way.length() / kPointsASecond, way); };
    // Clockwise, from opposite corners.
    for (const float side : {1.0f, -1.0f}) {
        // With side 1 the start is the lower right corner and the way leads left, up, right and
        // down; side -1 negates both vectors and starts at the upper left. The four moves add up
        // to zero, so the endless loop closes.
        const Vec2 across{-side * orbit.width(), 0};
        const Vec2 up{0, side * orbit.height()};
        Node* sparkle = orbit.addChildAt(ParticleSystem::create("pics/particle/xuanzhong.plist"),
                                         orbit.size().centre() - (across + up) / 2);
        if (sparkle) sparkle->run(act::forever(act::sequence({edge(across), edge(up), edge(-across), edge(-up)})));
    }
}

void SkillCard::NetWorkCallBack(const ResponseData& reply) {
    if (!reply.ok()) return;
    CardShow::present(*this, kShowZ, reply.data);
    makeView();
}

}  // namespace kx
