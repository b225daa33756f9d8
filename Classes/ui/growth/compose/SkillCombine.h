// The composition window: several of one material, and gold, make one of the next.
#pragma once

#include "engine/scene/Layer.h"
#include "ui/kit/UITemplat.h"

namespace kx {

class CTableView;
class PagePoint;
struct ItemDesc;
struct ResponseData;

/// A row that needs nothing cannot be composed either.
bool isComposable(const ItemDesc* material);
/// The gold for as many compositions as materials and gold allow; for one when they allow none.
int batchCost(const ItemDesc& material, int owned, int gold);

class SkillCombine : public UITemplat {
public:
    static SkillCombine* create() { return make<SkillCombine>(); }
    SkillCombine();
    ~SkillCombine() override;
    bool init() override;
    void onEnter() override;
    int changeLayerName() override { return LayerId::Composition; }

    /// Selects a material; any other id changes nothing.
    void setCompShow(const std::string& id);

private:
    /// The "type" of the request.
    enum class Times { AsManyAsPossible = 0, Once = 1 };

    bool addBag();
    void makeData();
    void fillPage(Node& page, int index);
    void showGoods(const std::string& id, std::string_view frame, std::string_view icon, std::string_view name);
    void showCounts();
    void onClick(Times times);
    void onMessageCallback(const ResponseData& reply);

    std::vector<std::string> composable_;
    int pageCount_ = 1;
    const ItemDesc* selected_ = nullptr;
    Ref<CTableView> pages_;
    Ref<PagePoint> dots_;
};

/// The window by itself, over a backdrop.
class SkillCombineScene : public Scene {
public:
    static SkillCombineScene* create() { return make<SkillCombineScene>(); }
    bool init() override;
};

}  // namespace kx
