// How the login's screens present the three heroes, and the pieces that those screens share.
#pragma once

#include <array>
#include <string>

#include "engine/scene/Sprite.h"

namespace kx {

struct HeroLook {
    struct Glint {
        const char* effect = nullptr;
        Vec2 position;  ///< On the hero's picture.
    };

    /// The place on the carousel, and the number in the names of its pictures.
    int index;
    int profession;
    const char* name;
    const char* cornerPicture;
    const char* particles;
    std::array<Glint, 2> glints;

    // On the carousel.
    int loopBackground;
    float centreScale;
    float sideScale;
    float shakeSign;
    // In the role list.
    float listScale;
    // Behind the name panel.
    int background;
};

/// In the carousel's order.
extern const std::array<HeroLook, 3> kHeroLooks;
/// Null for a profession that is none of the three.
const HeroLook* heroLookOf(int profession);

/// The hero in colour, and as a slightly larger silhouette. A missing picture gives an empty sprite.
Sprite* heroPicture(const HeroLook& hero);
Sprite* heroSilhouette(const HeroLook& hero);
/// The light on the hero's weapon, as a child for the picture.
Node* heroGlints(const HeroLook& hero);
/// Up and down, for ever.
Action* bobbing();
void playStartDialogue(int profession);

/// A shaft of light from the top of the screen, and the specks that drift down from there.
Node* spotlight();
Node* driftingParticles(const char* file);

/// The hero's colours in two opposite corners of the screen, with the profession's name in the upper one.
class HeroCorners : public Node {
public:
    /// They start outside the screen.
    static HeroCorners* create(const HeroLook& hero) { return make<HeroCorners>(hero); }
    explicit HeroCorners(const HeroLook& hero);

    void slideIn(float seconds, float easeRate = 1) { slide(seconds, easeRate, true); }
    void slideOut(float seconds) { slide(seconds, 1, false); }

private:
    void slide(float seconds, float easeRate, bool shown);
    Vec2 upperPlace(bool shown) const;
    Vec2 lowerPlace(bool shown) const;

    Ref<Sprite> upper_;
    Ref<Sprite> lower_;
};

}  // namespace kx
