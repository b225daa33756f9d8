/*
 * Draws the world map and plays the journey between cities. A tap or a caller starts animtionMove,
 * whose callbacks run in a chain: the ring moves, the city blinks, the ring bursts, and the server
 * is asked for the change of scene. currentCity_ is the marked city, which runs ahead of the
 * role's real one until the reply arrives. canClick_ blocks taps while the chain plays.
 */
#include "world/city/MapLayer.h"

#include "core/app/KASound.h"
#include "core/net/KAAction.h"
#include "core/net/ResponseData.h"
#include "core/player/RoleProfile.h"
#include "data/MissionTables.h"
#include "data/RoleTables.h"
#include "data/TextManager.h"
#include "data/WorldTables.h"
#include "engine/action/Actions.h"
#include "ui/kit/TouchPriority.h"
#include "ui/kit/UITools.h"
#include "world/battle/BattleManager.h"
#include "world/city/BaseCity.h"

namespace kx {
namespace {

struct CityOnMap {
    const char* prefix;  ///< Of its widgets.
    const char* stem;    ///< Of the pictures of its name.
    const char* road;
    const char* litRoad;
    Vec2 closedName;
    Vec2 openName;
};

// The order of the rows is the city id, counted from 1: city 3 reads the third row. The loops
// below take their end from this table, so a new row also needs widgets with its prefix and a city
// with that id.
constexpr CityOnMap kCities[] = {
    {"world", "shijieleitai", "shijieditu-bk005.png", "shijieditu-bk004.png", {401, 141}, {401, 141}},
    {"NewYork", "niuyue", "shijieditu-bk007.png", "shijieditu-bk006.png", {384, -5}, {352, -40}},
    {"Tokyo", "dongjing", "shijieditu-bk009.png", "shijieditu-bk008.png", {59, 21}, {108, -55}},
    {"Hangkong", "xianggang", "shijieditu-bk00.png", "shijieditu-bk002.png", {-85, -44}, {-132, 0}},
};
constexpr int kFirstCity = 1;
constexpr int kLastCity = std::size(kCities);

constexpr int kLayoutTag = 1016;
constexpr Vec2 kNameToLabel{0, -28};
constexpr Color kLabelColor{0, 198, 255};
constexpr Color kChosenLabelColor{233, 188, 0};

constexpr float kMoveSeconds = 0.5f;
constexpr float kBlinkSeconds = 0.5f;
constexpr int kBlinks = 5;
constexpr float kBurstSeconds = 0.3f;
constexpr float kBurstScale = 30;

// Does not check the range, so callers must pass an id from 1 to 4.
const CityOnMap& onMap(int cityId) {
    return kCities[cityId - kFirstCity];
}

// City 2 and "round" give "NewYork_round", the widget's name in the layout.
std::string nameOf(int cityId, std::string_view part) {
    return fmt::format("{}_{}", onMap(cityId).prefix, part);
}

}  // namespace

// The id kept in record.missionId is looked up as an area here. A state of 0 is enough, whereas
// getForeElementIsOpen wants more than 0.
bool MapLayer::isMapOpen(int cityId) {
    if (cityId < kFirstCity || !CityDescLib::getCityDesc(cityId)) return false;
    return std::ranges::any_of(currentRole().missions, [cityId](const auto& entry) {
        const ObjMission& record = entry.second;
        const AreaDesc* area = record.missionId > 0 ? AreaLib::getAreaDesc(record.missionId) : nullptr;
        return area && area->city == cityId && record.state >= 0;
    });
}

bool MapLayer::getForeElementIsOpen(int cityId) {
    const CityDescribe* city = CityDescLib::getCityDesc(cityId);
    const ObjMission* record = city ? currentRole().getObjMission(city->lastArea, PveMode::Story) : nullptr;
    return record && record->state > 0;
}

// The first city has no road to clear, so one offered mission opens it; the others need the story
// area named by their lastArea.
bool MapLayer::canTravelTo(int cityId) {
    if (cityId < kFirstCity || cityId > kLastCity) return false;
    return cityId == kFirstCity ? isMapOpen(cityId) : getForeElementIsOpen(cityId);
}

ui::Widget* MapLayer::partOf(int cityId, std::string_view part) const {
    // A stand-in takes the calls meant for a widget that the layout lacks.
    ui::Widget* found = layout_->find(nameOf(cityId, part));
    return found ? found : make<ui::Widget>();
}

// --- Drawing.

bool MapLayer::init() {
    setTouchPriority(TouchPriority::kWindow);
    setTouchEnabled(true);
    // initLayer reads the current city without a check, so the map must not be built when there is
    // none.
    return currentCity() && initLayer();
}

bool MapLayer::initLayer() {
    layout_ = UITools::addLayout(this, "UIMap.json", TouchPriority::kWindowFrame);
    if (!layout_) return false;
    layout_->parent()->setTag(kLayoutTag);
    round_ = layout_->find("round");
    animRound_ = layout_->find("animRound");
    if (!round_ || !animRound_) return false;

    initButtons();
    // Set here as well as in changeSatateByIndex, which returns early for a city that cannot be
    // travelled to and would leave it at 0.
    currentCity_ = currentCity()->cityId();
    changeSatateByIndex(currentCity_, false);
    return true;
}

void MapLayer::initButtons() {
    for (int cityId = kFirstCity; cityId <= kLastCity; ++cityId) {
        layout_->setText(nameOf(cityId, "label"), tr(fmt::format("cityDesc.city_{}.level", cityId)));
        // canClick_ is read at the moment of the tap, not when the handler is made, so one handler
        // serves before and after a journey.
        layout_->onTap(nameOf(cityId, "round"), [this, cityId] {
            if (canClick_) animtionMove(cityId);
        });
        setMapState(cityId, canTravelTo(cityId));
    }
    restPerson();
    layout_->onTap("btn_close", [this] {
        if (!canClick_) return;
        KASound::PlayCancleBtnSound();
        removeFromParent();
    });
}

// A closed city loses its ring, road and picture but keeps its name, at another place. For city 2
// that is {384, -5}, with the label 28 lower at {384, -33}.
void MapLayer::setMapState(int cityId, bool open) {
    layout_->enable(nameOf(cityId, "round"), open);
    for (const char* part : {"round", "line", "pic"}) layout_->show(nameOf(cityId, part), open);
    for (const char* part : {"name", "local"}) layout_->focus(nameOf(cityId, part), !open);
    const Vec2 place = open ? onMap(cityId).openName : onMap(cityId).closedName;
    partOf(cityId, "name")->setPosition(place);
    partOf(cityId, "label")->setPosition(place + kNameToLabel);
}

// Makes a city the marked one: moves both rings there, shows the hero's portrait and swaps the
// city's pictures. The animated form is for arrival during a journey; the plain one is for opening
// the map and for a refused journey.
void MapLayer::changeSatateByIndex(int cityId, bool animated) {
    if (!canTravelTo(cityId)) return;
    currentCity_ = cityId;
    for (ui::Widget* ring : {round_, animRound_}) ring->setPosition(partOf(cityId, "round")->position());
    round_->setVisible(true);
    animRound_->setVisible(animated);

    restPerson();
    if (const RoleDescribe* hero = RoleDescLib::getRoleDesc(currentRole().profession)) {
        layout_->setPicture(nameOf(cityId, "person"), hero->keyName + "-head2.png");
        layout_->show(nameOf(cityId, "person"));
    }

    // Must come before the highlighting below, since it gives every city back its bright widgets
    // and plain label colour, this one included.
    resetLocal();
    for (const char* part : {"name", "local"}) partOf(cityId, part)->setBright(false);
    partOf(cityId, "label")->setColor(kChosenLabelColor);

    const CityOnMap& city = onMap(cityId);
    // An animated arrival in city 2 uses "niuyue-wb002.png" and the lit road; the plain mark uses
    // "niuyue-wb001.png" and the ordinary road.
    const int look = animated ? 2 : 1;
    layout_->setPicture(nameOf(cityId, "name"), fmt::format("{}-wb00{}.png", city.stem, look));
    layout_->setPicture(nameOf(cityId, "local"), fmt::format("shijieditu-tb00{}.png", look));
    layout_->setPicture(nameOf(cityId, "line"), animated ? city.litRoad : city.road);
}

void MapLayer::resetLocal() {
    for (int cityId = kFirstCity; cityId <= kLastCity; ++cityId) {
        for (const char* part : {"name", "local"}) {
            partOf(cityId, part)->setBright(true);
            layout_->focus(nameOf(cityId, part), !isMapOpen(cityId));
        }
        partOf(cityId, "label")->setColor(kLabelColor);
    }
}

void MapLayer::restPerson() {
    for (int cityId = kFirstCity; cityId <= kLastCity; ++cityId) layout_->hide(nameOf(cityId, "person"));
}

// --- Travelling: the ring moves, the city blinks, the ring bursts, and the server is asked.

void MapLayer::animtionMove(int cityId) {
    if (cityId < kFirstCity || cityId == currentCity_) return removeFromParent();
    if (!canTravelTo(cityId)) return;
    // Taps, the close button's too, are ignored until askToTravel. That is 0.5 s of moving, 0.5 s
    // of blinking and 0.3 s of bursting, about 1.3 s in all.
    canClick_ = false;
    restPerson();
    round_->setVisible(true);
    round_->run(act::sequence({act::moveTo(kMoveSeconds, partOf(cityId, "round")->position()),
                               act::call([this, cityId] { animationCallback(cityId); })}));
}

void MapLayer::animationCallback(int cityId) {
    // From here currentCity_ names the destination, though the server has not agreed yet;
    // askToTravel sends that value.
    changeSatateByIndex(cityId, true);
    partOf(cityId, "pic")->run(act::blink(kBlinkSeconds, kBlinks));
    // Waits just as long as the blink lasts, so the burst starts when it ends.
    run(act::after(kBlinkSeconds, [this] { roundAnimtion(); }));
}

void MapLayer::roundAnimtion() {
    round_->run(act::sequence({act::spawn({act::scaleTo(kBurstSeconds, kBurstScale), act::fadeOut(kBurstSeconds)}),
                               act::call([this] { askToTravel(); })}));
}

void MapLayer::askToTravel() {
    // The burst left the ring 30 times its size and invisible. Restoring it here lets it mark a
    // city again if the journey is refused.
    round_->setScale(1);
    round_->setOpacity(255);
    canClick_ = true;
    // Observing starts before the request is sent, so the reply finds its handler in place.
    observeOnStage("changeScene", [this](const ResponseData& reply) { onSceneChanged(reply); });
    KAAction::changeScene(currentCity_);
}

void MapLayer::onSceneChanged(const ResponseData& reply) {
    // Each askToTravel registers anew, so the handler is taken off whatever the reply says.
    stopObserving("changeScene");
    if (reply.ok()) {
        currentRole().cityId = currentCity_;
        BattleManager::sharedManager().enterGame(currentCity_, GameType::City);
        return;
    }
    // The role has gone nowhere: mark where it is again, so that the journey can be tried once more.
    changeSatateByIndex(currentCity_, false);
    // The call above put the destination's lit name and road back to their plain pictures, which
    // resetLocal does not do. Only then can the mark return to the city being shown.
    currentCity_ = currentCity()->cityId();
    changeSatateByIndex(currentCity_, false);
}

}  // namespace kx
