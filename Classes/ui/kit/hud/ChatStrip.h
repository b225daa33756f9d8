// The last lines of chat, at the foot of the HUD.
#pragma once

#include "engine/ui/ScrollView.h"

namespace kx {

struct ObjChatMessage;

class ChatStrip : public ui::ListView {
public:
    static ChatStrip* create(Size size) { return sized<ChatStrip>(size, ui::Axis::Vertical); }
    void onEnter() override;

private:
    void append(const std::vector<ObjChatMessage>& messages);
};

/// Has the server announce the role's feat on the ladder, a `MarqueeKind`, to everyone.
void postForwardMarquee(int kind);

}  // namespace kx
