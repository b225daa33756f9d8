/*
 * Loads interface layouts and places them on the visible screen, and turns game values into
 * display text, colours and portraits. addLayout rests on loadLayout, which centres through
 * CalculateUIPoint and then sets the font on the whole tree. The shared instance holds state just
 * for the sort button's cool-down; the other helpers are static. windowHost picks the parent that
 * showWindow adds to.
 */
#include "ui/kit/UITools.h"

#include <fmt/format.h>

#include <charconv>

#include "core/util/StringUtil.h"
#include "data/MonsterTables.h"
#include "data/SysConfig.h"
#include "data/TextManager.h"
#include "engine/base/Singleton.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/TextLabel.h"
#include "ui/kit/hud/MainLayer.h"

namespace kx {

UITools& UITools::ShareUITools() {
    return singleton<UITools>();
}

void UITools::init() {
    sortReady = true;
    coolDownTimer = Timer::create(
        [this] {
            // Nothing here sets the count back, so whoever starts a cool-down has to reset it to 0
            // and clear sortReady.
            ++sortCoolDownSeconds;
            if (sortCoolDownSeconds >= kSortCoolDownSeconds) sortReady = true;
        },
        1.0f, kSortCoolDownSeconds);
}

Vec2 UITools::CalculateUIPoint(UIalignment alignment, Size size) {
    // A width of 960 on a visible 1136 leaves 176, so x is 0, 88 or 176. A size wider than the
    // screen gives a negative x when centred or right-aligned.
    const float spare = visibleSize().width - size.width;
    return {alignment == UIalignment::Centre ? spare / 2 : alignment == UIalignment::Right ? spare : 0, 0};
}

void UITools::ReplaceFont(Node* root) {
    if (!root) return;
    if (auto* widget = dynamic_cast<ui::Label*>(root)) widget->setFont(SysConfig::defaulFont);
    if (auto* label = dynamic_cast<TextLabel*>(root)) label->setFont(SysConfig::defaulFont);
    for (const auto& child : root->children()) ReplaceFont(child);
}

ui::Layout* UITools::loadLayout(std::string_view name) {
    ui::Layout* layout = ui::loadLayout(AppendPath(name));
    if (!layout) return nullptr;
    layout->setPosition(CalculateUIPoint(UIalignment::Centre, layout->size()));
    ReplaceFont(layout);
    return layout;
}

ui::Layout* UITools::addLayout(Node* parent, std::string_view name, int touchPriority, int z) {
    ui::Layout* layout = loadLayout(name);
    return layout ? parent->addChild(ui::WidgetLayer::create(touchPriority), z)->addChild(layout) : nullptr;
}

Size UITools::GetSize() {
    const Size visible = visibleSize();
    return visible.width == visible.height || visible.width == visible.height * 1.5f ? kLayoutSize : visible;
}

std::string UITools::FormatNumber(int number, int limit) {
    constexpr int kTenThousand = 10000;
    // With the default limit 99999 is written out, and 123456 becomes 12 and the suffix, as the
    // division drops the rest. Negative numbers stay in full.
    return number < limit ? std::to_string(number) : std::to_string(number / kTenThousand) + tr("currency.wan");
}

Color UITools::GetColor(int index) {
    return GetColor(fmt::format("color_{}", index));
}

Color UITools::GetColor(std::string_view name) {
    const auto pieces = StringUtil::split(tr(fmt::format("color.{}", name)), "_");
    std::array<uint8_t, 3> channels{};
    if (pieces.size() != channels.size()) return kWhite;
    for (size_t i = 0; i < channels.size(); ++i) {
        const std::string& piece = pieces[i];
        // A text such as 255_128_0 passes, while 256 does not fit a byte and gives white.
        if (std::from_chars(piece.data(), piece.data() + piece.size(), channels[i]).ec != std::errc{}) return kWhite;
    }
    return {channels[0], channels[1], channels[2]};
}

Node* UITools::getBossHalfBody(int id) {
    const BossPicDesc* boss = id == 0 ? nullptr : BossPicLib::getBossPicDesc(id);
    Sprite* picture = boss ? Sprite::create(fmt::format("pics/bsx/{}.png", boss->pic)) : nullptr;
    if (!picture) return nullptr;
    const Size window{boss->wightX, boss->hightY};
    ColorLayer* stencil = ColorLayer::create(kBlack, window);
    stencil->setPosition(-window.centre());
    ClipNode* portrait = ClipNode::create(stencil);
    portrait->setScale(boss->scale);
    picture->setAnchor(kBottomLeft);
    // Puts the picture's point (posX, posY) on the window's lower left corner: for a 200 x 100
    // window and (30, 40), the picture goes to (-130, -90) and the stencil to (-100, -50).
    portrait->addChildAt(picture, -(Vec2{boss->posX, boss->posY} + window.centre()));
    return portrait;
}

void UITools::replace_all(std::string& text, std::string_view from, std::string_view to) {
    text = StringUtil::replace(text, from, to);
}

Node* windowHost() {
    if (MainLayer* hud = cityHud(); hud && hud->isOnStage()) return hud;
    return Director::instance().runningScene();
}

}  // namespace kx
