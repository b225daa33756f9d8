// Walking through the city, and where its figures stand.
#include "engine/scene/Director.h"
#include "tests/driver/client/Client.h"
#include "tests/driver/client/Fingers.h"
#include "world/city/BaseCity.h"
#include "world/city/CityCtrls.h"
#include "world/city/CityRoleEntity.h"

namespace drive {
namespace {

using namespace kx;

constexpr double kLongestWalk = 30;
constexpr float kStickPush = 60;
/// The walker and its replay each stop up to 20 short.
constexpr float kNear = 45;

BaseCity& city() {
    if (!currentCity()) fail("no city is shown");
    return *currentCity();
}

/// A point of the street, or the place of a figure, on screen or not.
Vec2 placeInStreet(const std::string& word) {
    // A word that reads as a point wins; otherwise it names a target, and the first match counts.
    if (const auto point = parsePoint(word)) return *point;
    const std::vector<Node*> bodies = Target(word).all();
    if (bodies.empty()) fail("there is no {}", word);
    // The target is a child of the figure, so the place is read from its parent.
    return bodies.front()->parent()->position();
}

const Step kWalk("walk to", "FIGURE or X,Y", [](Words& words) {
    const std::string goal = words.text();
    eventually([&] { placeInStreet(goal); });
    press(Target("joystick"));
    const Vec2 centre = placeOf(1);
    eventually(
        [&] {
            // Goal and hero are looked up afresh on each try, so a figure that moves is followed.
            const int move = stepTowards(placeInStreet(goal), city().ownRole()->position());
            if (move == RoleCommand::Stand) return;
            // The push is measured from the fixed centre, so pushes do not add up: a direction of
            // 1,0 puts the finger 60 to the right. The fail() after it ends this try and makes
            // eventually() come round again.
            slide(centre + Vec2{RoleCommandUtil::dxOf(move), RoleCommandUtil::dyOf(move)} * kStickPush, 0);
            fail("the hero gets no further than {},{}", city().ownRole()->x, city().ownRole()->y);
        },
        kLongestWalk);
    lift();
    runFor(0.1);
});

const Expectation kInStreet("in street", "FIGURE", [](Words& words) { placeInStreet(words.text()); });

const Expectation kNearTo("near", "FIGURE (FIGURE or X,Y)", [](Words& words) {
    const Vec2 place = placeInStreet(words.text());
    // This is a second statement because C++ leaves the order of evaluating operands open, and the
    // figure must be read first.
    const Vec2 gap = place - placeInStreet(words.text());
    // Each axis is judged alone: a gap of 40,40 passes, one of 46,0 does not.
    if (std::abs(gap.x) > kNear || std::abs(gap.y) > kNear) fail("it is at {},{}", place.x, place.y);
});

const Expectation kCity("city", "ID", [](Words& words) {
    if (city().cityId() != words.integer() || !city().isShown()) fail("city {} is loaded", city().cityId());
});

}  // namespace
}  // namespace drive
