// Clearing a three-star mission several times without fighting, for stamina and a ticket each.
#pragma once

#include "ui/kit/UITemplat.h"
#include "ui/missions/select/MissionRules.h"

namespace kx {

class ItemIcon;
struct ResponseData;

constexpr int kMostSweeps = 99;

/// The runs that the role's stamina and the day's tries allow.
int mostSweeps(RoleProfile& role, const AreaDesc& area);

class SweepingLayer : public UITemplat {
public:
    static SweepingLayer* create() { return make<SweepingLayer>(); }
    bool init() override;
    int changeLayerName() override { return LayerId::Sweeping; }
    void onEnter() override;

    void SetInfor(int area, int difficulty, int count);

private:
    enum class Choice { Count, Maximum };

    /// The button clicks, makes its change and has the window redrawn.
    void onChange(std::string_view button, std::function<void()> change);
    void refresh();
    void refreshCount();

    int runs() const;
    const std::string& ticket() const;
    int missingTickets() const;

    void start();
    void offerTickets();
    void buyTickets(int price);
    void sendSweep();
    void showResults(const ResponseData& reply);

    const AreaDesc* area_ = nullptr;
    int difficulty_ = Difficulty::kNormal;
    int count_ = kUsualSweepCount;
    Choice choice_ = Choice::Count;
    Ref<Node> countNumber_;
    Ref<ItemIcon> ticketIcon_;
    Ref<ui::ListView> results_;
};

}  // namespace kx
