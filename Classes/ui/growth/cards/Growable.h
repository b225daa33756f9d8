// Cards and pieces of equipment, seen alike: what the widgets show of either.
#pragma once

#include <optional>
#include <string>

namespace kx {

/// An owned one goes by a number: a card's index, a piece's instance number.
enum class GrowableKind { Card = 0, Equip = 1 };

constexpr int kNoGrowable = -1;

/// What the tables say of an id. Names and pictures are those of the role's profession.
struct GrowableLook {
    std::string id;
    std::string name;
    std::string icon;
    std::string picture;  ///< The large one, for the card face.
    std::string overlay;  ///< Drawn over the face; often empty.
    int bossId = 0;
    int color = 0;
    int type = 0;
    int fullStars = 0;
    int quality2 = 0;
    int levelLimit = 0;
    bool isFeed = false;
};

struct OwnedGrowable : GrowableLook {
    int level = 0;
    bool isWorn = false;
};

/// Nothing for an id without its descriptions.
std::optional<GrowableLook> growableLook(GrowableKind kind, const std::string& id);
/// Nothing, too, for a number that the role does not own.
std::optional<OwnedGrowable> ownedGrowable(GrowableKind kind, int number);

/// "Lv.3/10", or the call to evolve once the limit is reached and there is a next form.
std::string levelCaption(const OwnedGrowable& owned);

}  // namespace kx
