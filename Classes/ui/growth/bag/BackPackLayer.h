// The older, tabbed backpack. The game opens it for two of its pages: the role's attributes and its physique.
#pragma once

#include "ui/kit/UITemplat.h"

namespace kx {

class BackPackPageView;
class PagePoint;
struct ResponseData;

enum class BackPackTab { Bag = 0, Composition = 1, Attributes = 3, Physique = 4 };

class BackPackLayer : public UITemplat {
public:
    static BackPackLayer* create() { return make<BackPackLayer>(); }
    BackPackLayer();
    ~BackPackLayer() override;
    bool init() override;
    void onEnter() override;
    void update(float elapsedSeconds) override;
    int changeLayerName() override { return layerId_; }

    /// Call it right after `create`.
    void createPage(BackPackTab page);
    /// Where the guide should point; no page has such a button.
    Vec2 getBoundBtnPosition() const { return {}; }

private:
    void showAttributes();
    void showPhysique();
    void showComposition();
    void RefreshMoney();
    void RefreshBackPack();
    void NetWorkCallBack(const ResponseData& reply);

    BackPackTab page_ = BackPackTab::Bag;
    int layerId_ = LayerId::Backpack;
    /// The page of the grid whose dot is lit.
    int gridPage_ = 0;
    /// All that the page has added, apart from the grid and its dots.
    Ref<Node> pageContent_;
    Ref<BackPackPageView> grid_;
    Ref<PagePoint> dots_;
};

}  // namespace kx
