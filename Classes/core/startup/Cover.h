// The game's cover: the heroes and the title before a skyline that drifts by.
#pragma once

#include "engine/scene/Layer.h"

namespace kx {

namespace ui {
class Armature;
}

class Cover : public Layer {
public:
    /// Loads what it needs, which is best done a little ahead of `open`.
    static Cover* create() { return make<Cover>(); }
    Cover();
    ~Cover() override;

    /// Plays the opening, then idles. `onOpened` comes in between.
    void open(std::function<void()> onOpened);
    /// The heroes leave; the skyline drifts on.
    void close();

private:
    void initRoleAnimRes();
    void showRoleAnimLoop();
    void moveBackground();

    std::array<Ref<Node>, 2> backgrounds_;
    Ref<ui::Armature> armature_;
    Ref<Node> effects_;
};

}  // namespace kx
