/*
 * Maps a quality to its colour, frame and sparkle, and a goods code to the name, icon and quality
 * that a slot shows. Colour and frame fall back to quality 0 for numbers out of range, which keeps
 * the table lookup within bounds. The code's first letter picks the one table that is searched.
 */
#include "ui/kit/Quality.h"

#include <fmt/format.h>

#include "core/player/RoleProfile.h"
#include "data/CardTables.h"
#include "data/ItemTables.h"
#include "data/TextManager.h"
#include "engine/scene/ParticleSystem.h"

namespace kx {
namespace {

constexpr int kBestQuality = 5;
constexpr int kFirstSparklingQuality = 3;

constexpr std::array<Color, kBestQuality + 1> kColors{
    {{255, 255, 255}, {0, 255, 0}, {30, 200, 255}, {255, 50, 220}, {221, 221, 34}, {255, 100, 30}}};

int known(int quality) {
    return quality >= 0 && quality <= kBestQuality ? quality : 0;
}

}  // namespace

Color qualityColor(int quality) {
    return kColors[known(quality)];
}

std::string qualityFrame(int quality) {
    return fmt::format("equipicon-dt00{}.png", known(quality));
}

ParticleSystem* qualitySparkle(int quality) {
    // A quality of 7 counts as 0 here and gets no sparkle, so the file name below is only built
    // for 3 to 5.
    if (known(quality) < kFirstSparklingQuality) return nullptr;
    ParticleSystem* sparkle = ParticleSystem::create(fmt::format("pics/particle/pz_{}.plist", quality));
    if (sparkle) sparkle->setMotion(ParticleSystem::Motion::Grouped);
    return sparkle;
}

std::optional<GoodsLook> goodsLook(const std::string& code) {
    // A "C" or "F" code that its own table lacks yields nothing; it is not looked up among the
    // items.
    if (code.starts_with('C')) {
        const CardDescribe* card = CardLib::getCardDesc(code);
        if (card) return GoodsLook{tr(fmt::format("card.{}.name", code)), card->icon1, card->color};
    } else if (code.starts_with('F')) {
        const FateDesc* fate = FateLib::getFateDesc(code);
        if (fate) return GoodsLook{tr(fmt::format("equipitems.{}.name", code)), fate->icon, fate->color};
    } else if (const ItemDesc* item = ItemLib::getItemDesc(code)) {
        const int profession = currentRole().profession;
        // The icon of a magicStone is asked for with profession 0, while its name still follows
        // the role's profession.
        return GoodsLook{item->getItemName(profession), item->getIcon(0, item->type == "magicStone" ? 0 : profession),
                         item->color};
    }
    return std::nullopt;
}

}  // namespace kx
