#include "ui/kit/hud/ChatStrip.h"

#include <fmt/format.h>

#include "core/net/KAAction.h"
#include "core/net/ReplySync.h"
#include "core/player/RoleProfile.h"
#include "core/util/TimeManager.h"
#include "data/RewardTables.h"
#include "data/TextManager.h"
#include "ui/kit/hud/MainLayerChatItem.h"

namespace kx {
namespace {

/// Older lines are left to the chat window, so that a long stay in a busy city does not slow the HUD.
constexpr size_t kMostLines = 30;

}  // namespace

void ChatStrip::onEnter() {
    ListView::onEnter();
    observeOnStage("ReceiveMessage", [this](const ResponseData& reply) {
        if (reply.ok()) append(currentRole().chatCache);
    });
    removeAllChildren();
    append(currentRole().chatMessages);
}

void ChatStrip::append(const std::vector<ObjChatMessage>& messages) {
    for (const ObjChatMessage& message : std::span(messages).last(std::min(messages.size(), kMostLines))) {
        MainLayerChatItem* line = MainLayerChatItem::create();
        line->SetInfor(message, static_cast<int>(width()), ResultCode::kSuccess);
        addChild(line);
    }
    while (items().size() > kMostLines) items().front()->removeFromParent();
    if (!messages.empty()) scrollToEnd(0.5f);
    // While it is empty there is nothing to see, and the joystick may have its touches.
    parent()->setVisible(!items().empty());
}

void postForwardMarquee(int kind) {
    constexpr int kRepeats = 3;
    constexpr int kLifeSeconds = 30;
    const RoleProfile& role = currentRole();
    const TextValue name{"name", role.roleName};
    std::string text;
    switch (kind) {
        case MarqueeKind::kLadderTop: text = tr("tiantiDesc.tiantiDesc_19", {name}); break;
        case MarqueeKind::kWinStreak:
            text = tr("tiantiDesc.tiantiDesc_18", {name, {"num", role.ladderWinStreak}});
            break;
        case MarqueeKind::kLadderGrade: {
            const std::string grade = tr(fmt::format("tianti.tiantiName_{}", TianTiDescLib::GetGrow(role.ladderScore)));
            text = tr("tiantiDesc.tiantiDesc_17", {name, {"grow", grade}});
            break;
        }
        default: return;
    }
    KAAction::SendPostChat(ChatChannel::kMarquee, text, kRepeats, serverTime() + kLifeSeconds);
}

}  // namespace kx
