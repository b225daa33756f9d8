/*
 * Builds the login's buttons, whose tap handlers are wrapped by withClick so that a sound comes
 * before the action. ServerButton adds a name label and a badge, both hung on its title sprite,
 * which face() creates empty when there is none.
 */
#include "ui/kit/login/LoginButtons.h"

#include "core/app/KASound.h"
#include "engine/scene/Sprite.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Widgets.h"

namespace kx {
namespace {

constexpr float kNameFontSize = 32;
constexpr Vec2 kNamePosition{-102, -2};
constexpr float kNameWidth = 190;
/// From the button's top right corner.
constexpr Vec2 kBadgeInset{50, 15};

}  // namespace

ui::TapHandler withClick(LoginAction action) {
    return [action = std::move(action)] {
        KASound::playEffectSound("UI_20");
        action();
    };
}

KAButton* addLoginButton(Node* parent, std::string name, std::string_view title, KAButtonType skin, Vec2 position,
                         LoginAction action) {
    return addButton(parent, std::move(name), title, skin, position, withClick(std::move(action)));
}

KAButton* addBackButton(Node* parent, std::string name, LoginAction action, Vec2 position) {
    return addLoginButton(parent, std::move(name), "fanhui_wb_002.png", LoginSkin::kBack, position, std::move(action));
}

ServerButton* ServerButton::create(KAButtonType skin, const ServerInfo& server, Handler chosen) {
    auto* button = make<ServerButton>();
    button->setType(skin);
    button->setServerInfo(server);
    // The handler lives in the button, so it holds a plain pointer to it and no counted reference.
    // It reads server_ at the tap, and so passes on whatever setServerInfo stored last.
    button->onTap(withClick([button, chosen = std::move(chosen)] { chosen(button->server_); }));
    return button;
}

void ServerButton::setServerInfo(const ServerInfo& server) {
    server_ = server;
    setServerName(server.name);
    setIsNew(server.isNew);
}

void ServerButton::setServerName(const std::string& name) {
    // A new text means a new label; the old one has to go first or both would show.
    face()->removeChild(label_);
    label_ = face()->addChildAt(TextLabel::create(name, kNameFontSize, kBlack), kNamePosition);
    label_->setAnchor({0, 0.5f});
    // Long names shrink to fit and short ones keep their size: a width of 380 gives a scale of
    // 0.5. The anchor on the left edge keeps the start of the name in place.
    if (label_->width() > kNameWidth) label_->setScale(kNameWidth / label_->width());
}

void ServerButton::setIsNew(bool isNew) {
    // The badge is made the first time it is needed; after that it is just shown or hidden.
    if (isNew && !badge_)
        badge_ = face()->addChildAt(Sprite::create(ui::findPicture("ntb_002.png")), size().centre() - kBadgeInset);
    if (badge_) badge_->setVisible(isNew);
}

Sprite* ServerButton::face() {
    if (!titleSprite()) setTitleSprite(Sprite::create(), nullptr);
    return titleSprite();
}

}  // namespace kx
