/*
 * Builds the popup from a reply's records, one line for each, with its time and name filled into a
 * translated text. The whole list is laid out once in create and is not refreshed later.
 */
#include "ui/social/friends/FrindMsgLookout.h"

#include "core/app/KASound.h"
#include "core/net/ResponseData.h"
#include "core/util/TimeManager.h"
#include "data/JsonUtil.h"
#include "data/TextManager.h"
#include "ui/kit/RichLabel.h"
#include "ui/kit/TouchPriority.h"
#include "ui/kit/UITools.h"

namespace kx {

FrindMsgLookout* FrindMsgLookout::create(const ResponseData& reply) {
    constexpr float kLineHeight = 30;
    constexpr float kMargin = 10;
    auto* popup = make<FrindMsgLookout>();
    popup->setZOrder(100);
    ui::Layout* layout = UITools::addLayout(popup, "UIFriendPop.json", TouchPriority::kWindowList);
    auto* list = layout ? layout->find<ui::ScrollView>("records") : nullptr;
    if (!list) return nullptr;
    layout->onTap("Button_77911", [popup] {
        KASound::PlayCancleBtnSound();
        popup->removeFromParent();
    });

    const Json::Value& records = JsonUtil::elements(reply.data, "array");
    layout->show("lb_none", records.empty());
    // Three records give a height of 100, with lines at 90, 60 and 30.
    list->setInnerSize({list->width(), kLineHeight * static_cast<float>(records.size()) + kMargin});
    // Reads the height back from the list, so the lines hang from the top of whatever size it
    // took.
    for (float y = list->innerSize().height - kMargin; const Json::Value& record : records) {
        const std::string time = TimeManager::formatDate(JsonUtil::getIntValue(record, "t"), "HH:NN");
        const std::string line =
            tr("friend.friend_15", {{"time", time}, {"name", JsonUtil::getStringValue(record, "n")}});
        list->addChildAt(RichLabel::getPlayerRichLabel(line, 0xDDDD22, 22), {kMargin, y});
        y -= kLineHeight;
    }
    return popup;
}

}  // namespace kx
