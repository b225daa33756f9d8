// The server's current events: a list, the chosen one's picture with its buttons, and the level race's ranking.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TableView.h"

namespace kx {

struct ActivityDesc;
struct ResponseData;

/// Someone who has reached the level race's goal.
struct RaceArrival {
    std::string name;
    int time = 0;
};

class ActRankListLayer : public Layer {
public:
    static ActRankListLayer* create(std::vector<RaceArrival> arrivals) {
        return make<ActRankListLayer>(std::move(arrivals));
    }
    explicit ActRankListLayer(std::vector<RaceArrival> arrivals) : arrivals_(std::move(arrivals)) {}
    bool init() override;

private:
    void fillRow(Node& cell, int index) const;

    std::vector<RaceArrival> arrivals_;
};

class ActivityLayer : public Layer {
public:
    static ActivityLayer* create() { return make<ActivityLayer>(); }
    bool init() override;
    void onEnter() override;

private:
    /// Whether the activity's reward can be claimed now.
    static bool getButtonTouch(const ActivityDesc& activity);

    void refresh();
    void fillRow(Node& cell, int index) const;
    void select(int index);
    void rebuildButtons();
    void readRace(const ResponseData& reply);

    Ref<ui::Layout> root_;
    Ref<ui::TableView> list_;
    std::vector<const ActivityDesc*> activities_;
    std::vector<RaceArrival> race_;
    int selected_ = 0;
};

}  // namespace kx
