// Buying diamonds and the monthly card through the publisher's SDK, beside a preview of the VIP gifts.
#pragma once

#include "ui/kit/UITemplat.h"

namespace kx {

struct RechargeDescribe;

class RechargeLayer : public UITemplat {
public:
    static constexpr int kNoProduct = -1;
    /// The product whose order number has been asked for. It outlives the window, until the reply.
    static inline int chosenId = kNoProduct;
    /// The order of the last payment that the SDK reported done.
    static inline std::string orderId;

    static RechargeLayer* create() { return make<RechargeLayer>(); }

    bool init() override;
    int changeLayerName() override { return LayerId::Recharge; }
    void update(float elapsedSeconds) override;

private:
    void addProducts(ui::PageView& pages);
    void addGifts();
    void addButtons();
    void showGiftPage(int index);

    Ref<ui::PageView> gifts_;
    int shownGiftPage_ = -1;
    /// Where the last touch on the window began.
    Vec2 touchedAt_;
};

/// One product, centred on its position.
class RechargeItem : public ui::Widget {
public:
    static RechargeItem* create() { return make<RechargeItem>(); }
    bool init() override;
    void onEnter() override;

    void SetInfor(const RechargeDescribe& product);
    void upDateExtramoney();

private:
    const RechargeDescribe* product_ = nullptr;
};

}  // namespace kx
