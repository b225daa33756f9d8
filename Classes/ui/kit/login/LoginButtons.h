// The buttons of the login's panels. All of them click alike.
#pragma once

#include "ui/kit/KAButton.h"
#include "ui/kit/login/LoginRecords.h"

namespace kx {

class TextLabel;

namespace LoginSkin {
constexpr KAButtonType kCreate{1};
constexpr KAButtonType kBack{2};
constexpr KAButtonType kSuggestedServer{3};
constexpr KAButtonType kListedServer{4};
constexpr KAButtonType kGoOn{5};
}  // namespace LoginSkin

using LoginAction = std::function<void()>;

/// The action, after the login's click.
ui::TapHandler withClick(LoginAction action);
KAButton* addLoginButton(Node* parent, std::string name, std::string_view title, KAButtonType skin, Vec2 position,
                         LoginAction action);
/// In the bottom left corner of a full-screen panel unless told otherwise.
KAButton* addBackButton(Node* parent, std::string name, LoginAction action, Vec2 position = {127.5f, 48});

/// Shows a server's name, and a badge when it is new.
class ServerButton : public KAButton {
public:
    using Handler = std::function<void(const ServerInfo&)>;

    static ServerButton* create(KAButtonType skin, const ServerInfo& server, Handler chosen);

    void setServerInfo(const ServerInfo& server);
    void setServerName(const std::string& name);
    void setIsNew(bool isNew);

private:
    /// The title, which sinks under the finger with all that is on it.
    Sprite* face();

    ServerInfo server_;
    Ref<TextLabel> label_;
    Ref<Sprite> badge_;
};

}  // namespace kx
