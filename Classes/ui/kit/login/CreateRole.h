// The profession picker: three heroes on a carousel that swipes, taps and two arrows turn.
#pragma once

#include <vector>

#include "engine/scene/Layer.h"

namespace kx {

class HeroCorners;
struct HeroLook;

class CreateRole : public ColorLayer {
public:
    /// Above all else on the layer.
    static constexpr int kButtonsZ = 2000;

    static CreateRole* create() { return make<CreateRole>(); }
    CreateRole();
    ~CreateRole() override;
    bool init() override;

    /// The one in the centre, or on the way there.
    const HeroLook& selectedHero() const;
    /// While it enters, turns or leaves it takes no input.
    bool isBusy() const { return busy_; }
    /// The heroes leave, and then the layer does.
    void removeMyLayer();

    void update(float elapsedSeconds) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    /// Where every hero moves: one slot to the left or to the right, and round the back.
    enum class Turn { Left = -1, Right = 1 };
    enum class Slot { Left = -1, Centre, Right };

    struct Hero {
        const HeroLook* look;
        Ref<Node> body;
        Ref<Node> shade;    ///< Dims the body at the sides.
        Ref<Node> outline;  ///< Sets it off in the centre.
        Ref<Node> glints;
        Ref<Node> background;
        Ref<HeroCorners> corners;
    };

    void makeView();
    void addArrows();
    void addHero(const HeroLook& look);
    void enter();
    void roleRotation(Turn turn);
    void moveToSlot(const Hero& hero, bool shakes);
    void moveUpToDown(float delaySeconds);
    /// Busy until the heroes have arrived.
    void animate(std::function<void()> then);

    Slot slotOf(const HeroLook& look) const;
    Vec2 placeOf(Slot slot) const;
    Vec2 offStagePlaceOf(const Hero& hero) const;

    std::vector<Hero> heroes_;
    int selected_ = 1;
    bool busy_ = false;
    bool moved_ = false;
    WeakRef<Node> particles_;
};

}  // namespace kx
