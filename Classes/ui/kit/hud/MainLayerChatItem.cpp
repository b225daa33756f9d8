/*
 * Builds one line of chat and sizes it to its text. SetInfor turns a message and a result code
 * into a string and a colour, SetVipInfo passes ready text through, and both end in showText,
 * which swaps the old label for a new one. The sender's fields are stored whatever the code, so
 * they also describe a message that could not be sent.
 */
#include "ui/kit/hud/MainLayerChatItem.h"

#include <fmt/format.h>

#include "core/net/ResponseData.h"
#include "core/player/RoleRecords.h"
#include "data/TextManager.h"
#include "ui/kit/RichLabel.h"
#include "ui/kit/UITools.h"

namespace kx {
namespace {

constexpr int kFontSize = 18;
/// By `ChatChannel`: what follows "talk." and "color_" in the catalogue.
constexpr std::string_view kChannels[]{"system", "personal", "gang", "team", "world"};

}  // namespace

MainLayerChatItem::MainLayerChatItem() {
    setSize({400, 24});
}

MainLayerChatItem::~MainLayerChatItem() = default;

void MainLayerChatItem::SetInfor(const ObjChatMessage& message, int width, int code) {
    senderName_ = message.senderName;
    senderPid_ = message.pid;
    senderRoleId_ = message.senderRoleId;

    std::string prefix;
    Color color = kWhite;
    // A channel outside 0 to 4 keeps the empty prefix and white; channel 3 gives talk.team and
    // color_team.
    if (message.channel >= 0 && message.channel < std::ssize(kChannels)) {
        prefix = tr(fmt::format("talk.{}", kChannels[message.channel]));
        color = UITools::GetColor(fmt::format("color_{}", kChannels[message.channel]));
    }
    if (code == 0) {
        showText(tr("prompt.P60"), color, width, kFontSize);
    } else if (code == 1 || code == ResultCode::kSuccess) {
        showText(fmt::format("{}[{}]:{}", prefix, message.senderName, message.text), color, width, kFontSize,
                 Author::Player);
    } else {
        showText(tr(fmt::format("prompt.P{}", code)), UITools::GetColor("color_system"), width, kFontSize);
    }
}

void MainLayerChatItem::SetVipInfo(std::string_view text, int width, int fontSize) {
    showText(text, kWhite, width, fontSize);
}

void MainLayerChatItem::SetTarget(ui::TapHandler handler) {
    setName("MainLayerChatItem");
    onTap(std::move(handler));
}

void MainLayerChatItem::showText(std::string_view text, Color color, int width, int fontSize, Author author) {
    removeChild(label_);
    // Packs the colour as 0xRRGGBB: 255, 128, 0 becomes 0xFF8000.
    const int rgb = color.r << 16 | color.g << 8 | color.b;
    label_ = author == Author::Player ? RichLabel::getPlayerRichLabel(text, rgb, fontSize, RichLabel::kPlain, width)
                                      : RichLabel::getRichLabel(text, rgb, fontSize, RichLabel::kPlain, width);
    // The size has to be set first, because the label is placed at the line's new height.
    setSize(label_->size());
    addChildAt(label_.get(), {0, height()});
}

}  // namespace kx
