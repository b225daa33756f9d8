// The marquee: announcements that scroll across a band, and short notices that rise in the middle of the screen.
#pragma once

#include <deque>

#include "engine/scene/Layer.h"
#include "engine/ui/Widgets.h"

namespace kx {

/// There is one, which moves from HUD to HUD, so that an announcement outlasts a change of city.
class ServerTips : public Layer {
public:
    static ServerTips& getInstance();
    ServerTips();

    void onEnter() override;
    void onExit() override;
    void update(float elapsedSeconds) override;

    void Start();
    void Stop();

private:
    void ServerUpdate();
    void PushMessage();
    void PlayerUpdate();

    ui::Panel* band_;
    std::deque<ui::Label*> announcements_;
    /// The parent of the rising notices.
    Node* tips_;
    bool canMove_ = true;
};

}  // namespace kx
