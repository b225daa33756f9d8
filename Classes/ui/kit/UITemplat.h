// The base of every full-screen window: frame, title, money bar, opening and closing.
#pragma once

#include "ui/kit/TouchPriority.h"
#include "ui/kit/UITools.h"

namespace kx {

/// What `changeLayerName` returns. It picks the title, and travels with "OpenOneLayer".
namespace LayerId {
enum : int {
    None = 0,
    Settings = 4,
    DailyTask = 5,
    StoryMissions = 9,
    Trials = 10,
    Seals = 11,
    Shop = 12,
    Cards = 13,
    Arena = 14,
    Chat = 16,
    Horcrux = 17,
    WeaponEvolution = 18,
    GoldExchange = 19,
    FindFate = 20,
    Friends = 21,
    Mail = 22,
    Notice = 23,
    Dungeon = 24,
    ArenaRanking = 25,
    Rewards = 26,
    SoulPearl = 27,
    Spirit = 28,
    Sweeping = 29,
    Tasks = 30,
    Recharge = 31,
    Vip = 32,
    Backpack = 33,
    Composition = 34,
    Attributes = 35,
    Physique = 36,
    CardDraw = 37,
    Survival = 38,
    Vitality = 39,
    Ladder = 40,
    LadderRewards = 41,
    LadderRankers = 42,
    Fashions = 43,
};
}  // namespace LayerId

/// A window overrides `changeLayerName`, and in its `init` calls the base and then builds its content:
///
///     bool ShopLayer::init() {
///         if (!UITemplat::init() || !loadContent("UIShop.json")) return false;
///         content()->onTap("btn_buy", [this] { buy(); });
///         return true;
///     }
///
/// In a layout's 960 x 640 the frame leaves x 24 to 936 and y 20 to 560 free.
class UITemplat : public Layer {
public:
    bool init() override;

    virtual int changeLayerName() { return LayerId::None; }
    /// The opening animation has finished.
    virtual void OpenOverLaeyr() {}
    /// The close button: a sound, the closing animation, then `RemoveLayer`.
    virtual void closeLayer();
    virtual void RemoveLayer();

    void refreshTitle();
    void refreshMoney();

protected:
    /// Loads the window's own layout, centred, on a widget layer of its own. Null when it cannot be read.
    ui::Layout* loadContent(std::string_view layoutName, int touchPriority = TouchPriority::kWindowContent);
    ui::Layout* content() const { return content_; }
    /// "UITemplate.json".
    ui::Layout* frame() const { return frame_; }

    /// The closing animation alone, as when another window takes over.
    void runCloseAction();
    bool isClosing() const { return closing_; }

private:
    bool makeView();
    void OpenSurfaceEffect();

    Ref<ui::Layout> frame_;
    Ref<ui::Layout> content_;
    int layerId_ = LayerId::None;
    bool moneyVisible_ = true;
    bool closing_ = false;
};

}  // namespace kx
