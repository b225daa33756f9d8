// Soul refining: inlays fates from the fate bag into one socket, and feeds them to the fate worn there.
#pragma once

#include "ui/kit/UITemplat.h"

namespace kx {

class BloodBar;
class LifeSqBackPackItem;
class LifeSqBackPackPageView;
class PagePoint;
struct FateDesc;
struct ResponseData;

class SoulPearlLayer : public UITemplat {
public:
    static SoulPearlLayer* create(int socket = 0) { return make<SoulPearlLayer>(socket); }
    /// Shows the window for that socket on the window host.
    static SoulPearlLayer* open(int socket);
    explicit SoulPearlLayer(int socket) : socket_(socket) {}

    bool init() override;
    void onEnter() override;
    void update(float elapsedSeconds) override;
    int changeLayerName() override { return LayerId::SoulPearl; }

private:
    void RefreshBack();
    void RefreshInfor();
    void RefreshCoverSet(const FateDesc& fate);
    void showExperience(const FateDesc& fate, int experience);
    void redraw();

    /// Plays the click; false while an animation runs.
    bool acceptTap() const;
    void inspect(LifeSqBackPackItem& cell);
    void consumePage();
    void goHunting();

    void onSocketChanged(const ResponseData& reply, std::string_view sound, bool wholePage);
    void ConsumePageAni();
    void PearFillinOrConsumeAni();

    const int socket_;
    Ref<LifeSqBackPackPageView> bag_;
    Ref<PagePoint> dots_;
    Ref<BloodBar> experienceBar_;
    Vec2 animationPoint_;  ///< In the layout.
    bool pageConsumeUsed_ = false;
    bool busy_ = false;
};

}  // namespace kx
