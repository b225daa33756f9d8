// The game's push button: a numbered skin with a picture as its title.
#pragma once

#include "engine/ui/Button.h"

namespace kx {

class Sprite;

/// The number in "nbutton_%03d.png". Every number from 0 to 22 is a skin; these are the ones in use.
enum class KAButtonType {
    LastServer = 3,
    ListedServer = 4,
    PanelPlain = 11,
    PanelGold = 12,
    MissionCard = 15,
    Gold = 16,
    Plain = 17,
    LargeGold = 18,
    LargePlain = 19,
    SmallGold = 20,
    SmallPlain = 21,
    Close = 22,
};

/// The title sinks while the button is held, and is grey while it is not bright.
class KAButton : public ui::Button {
public:
    static KAButton* create() { return make<KAButton>(); }
    /// At z order 20. The title may be empty.
    static KAButton* createWithTitle(std::string_view title, KAButtonType type, ui::TapHandler handler);

    void setType(KAButtonType type);
    void setTitle(std::string_view picture);
    /// Without a grey copy the title is darkened instead.
    void setTitleSprite(Sprite* title, Sprite* greyCopy);
    Sprite* titleSprite() const { return title_; }

protected:
    void onLookChanged() override;

private:
    Ref<Sprite> title_;
    Ref<Sprite> greyTitle_;
    Vec2 titleBase_;
    Vec2 pressedOffset_;
};

/// Makes a button with that name, and adds it to a parent.
KAButton* addButton(Node* parent, std::string name, std::string_view title, KAButtonType type, Vec2 position,
                    ui::TapHandler handler);

/// A button's face for menus: a skin frame with a title picture on it, `lift` points lower, in grey if asked.
/// Null when the frame is missing.
Sprite* menuSprite(std::string_view frameName, std::string_view pictureName, int lift, bool grey);

}  // namespace kx
