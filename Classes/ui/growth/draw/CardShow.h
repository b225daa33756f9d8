// The reveal of what a draw or a fragment composition gave, with the offer to do it again.
#pragma once

#include <json/forwards.h>

#include "engine/ui/WidgetLayer.h"
#include "ui/growth/cards/Growable.h"
#include "ui/growth/draw/DrawRules.h"

namespace kx {

class CardSprite;
struct ResponseData;

class CardShow : public Layer {
public:
    struct MyCard {
        int id = 0;  ///< The owned number.
        GrowableKind kind = GrowableKind::Card;
        bool operator==(const MyCard&) const = default;
    };

    static constexpr int kTag = 1001;
    static constexpr int kBlackLayerTag = 1002;

    static CardShow* create() { return make<CardShow>(); }
    /// The "skills" of a reply's data, then its "equip".
    static std::vector<MyCard> resultsOf(const Json::Value& data);
    /// All that an opener does: reveals a reply's results over a black layer, in place of the parent's earlier show.
    /// The fragment is the one to compose again, when the data's "type" is a composition.
    static CardShow* present(Node& parent, int z, const Json::Value& data, const std::string& fragmentId = {});

    CardShow();
    ~CardShow() override;
    bool init() override;
    void onEnter() override;
    void onTouchEnded(const Touch& touch) override;

    const std::vector<MyCard>& getCardVector() const { return results_; }
    void setCardVector(std::vector<MyCard> results) { results_ = std::move(results); }
    /// The black layer beneath, which goes when the show does.
    Node* getTempLayer() const { return blackLayer_; }
    void setTempLayer(Node* layer) { blackLayer_ = layer; }
    DrawType getChoukaType() const { return type_; }
    void setChoukaType(DrawType type) { type_ = type; }
    void setTypeInfo(DrawType type, std::string fragmentId);

    /// Starts the reveal. Results that the role does not own are dropped.
    void addCard();

private:
    CardSprite* addFace(const MyCard& result, Vec2 position);
    void playEffect(std::string_view name, const Node& face, int z, float scale = 2, float framesPerSecond = 30);
    void addBackdrop();
    void revealOne();
    void revealMany();
    void showWithIndex(size_t index);
    void addMenuItem();
    void goBack();
    void again();
    void look();
    void chakanCard(const MyCard& result);
    void NetWorkCallBack(const ResponseData& reply);
    void close();

    std::vector<MyCard> results_;
    std::vector<Ref<CardSprite>> faces_;
    Ref<Node> blackLayer_;
    Ref<ui::Widget> layout_;
    DrawType type_ = DrawType::None;
    std::string fragmentId_;
};

}  // namespace kx
