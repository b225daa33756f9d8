// The world map, on which the player travels between the four cities.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Layer.h"

namespace kx {

namespace ui {
class Widget;
}
struct ResponseData;

class MapLayer : public Layer {
public:
    static MapLayer* create() { return make<MapLayer>(); }
    bool init() override;

    /// Whether the role has been offered one of the city's missions.
    static bool isMapOpen(int cityId);
    /// Whether the role has cleared the area that opens the road to the city.
    static bool getForeElementIsOpen(int cityId);

    /// Moves the marker to an open city and asks to travel there. The city that the role is in closes the map.
    void animtionMove(int cityId);

private:
    static bool canTravelTo(int cityId);
    /// The widget that a city has for this purpose, such as "round" or "name".
    ui::Widget* partOf(int cityId, std::string_view part) const;

    bool initLayer();
    void initButtons();
    void setMapState(int cityId, bool open);
    void changeSatateByIndex(int cityId, bool animated);
    void resetLocal();
    void restPerson();

    void animationCallback(int cityId);
    void roundAnimtion();
    void askToTravel();
    void onSceneChanged(const ResponseData& reply);

    ui::Widget* layout_ = nullptr;
    /// The ring that marks the chosen city, and its double, which stays there while the first one bursts.
    ui::Widget* round_ = nullptr;
    ui::Widget* animRound_ = nullptr;
    int currentCity_ = 0;
    bool canClick_ = true;
};

}  // namespace kx
