// The scene of driver.journey, which proves that the driver notices what it claims to notice.
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/io/HttpClient.h"
#include "engine/io/Settings.h"
#include "engine/scene/Layer.h"
#include "engine/shell/Runtime.h"
#include "engine/text/TextLabel.h"
#include "tests/driver/script/Vocabulary.h"

namespace drive {
namespace {

using namespace kx;

/// A coloured box that counts its taps and logs where a finger moves on it.
class Pad : public ColorLayer {
public:
    // The name and the size must be set here, before init, which writes the name into the label
    // and centres it by the size.
    Pad(std::string name, Color color, std::function<void()> onTap = {}) : ColorLayer(color), onTap_(std::move(onTap)) {
        setName(std::move(name));
        setSize({160, 80});
    }

    bool init() override {
        count_ = addChildAt(TextLabel::create(name() + " 0", 24), size().centre());
        setTouchEnabled(true);
        return true;
    }
    // A pad refuses touches while it or something above it is hidden, and those that begin outside
    // its box.
    bool onTouchBegan(const Touch& touch) override { return isShown() && containsWorldPoint(touch.location); }
    // The distance runs from where the touch began, not from the last move: a finger that went
    // down at 100,100 and is now at 150,80 logs "moved 50,-20".
    void onTouchMoved(const Touch& touch) override {
        const Vec2 moved = touch.location - touch.start;
        logLine("%s moved %ld,%ld", name().c_str(), std::lround(moved.x), std::lround(moved.y));
    }
    // The place of the lift is not looked at, so a drag that began on the pad counts as a tap too,
    // wherever it ends. The count rises before it is written: the first lift turns "row 0" into
    // "row 1".
    void onTouchEnded(const Touch&) override {
        count_->setText(fmt::format("{} {}", name(), ++taps_));
        if (onTap_) onTap_();
    }

private:
    std::function<void()> onTap_;
    TextLabel* count_ = nullptr;
    int taps_ = 0;
};

// The body is a percent-encoded form field; decoded, it reads message={"plat":"probe","n":2}.
void askForServers() {
    const std::string url = Runtime::options().resourceUrl + "/PubServer/GetServerInfo";
    HttpClient::instance().send({.url = url, .body = "message=%7B%22plat%22:%22probe%22,%22n%22:2%7D"}, {});
}

Scene* buildProbe() {
    Scene* scene = Scene::create();
    const auto add = [scene](const char* name, Vec2 corner, std::function<void()> onTap = {}) {
        return scene->addChildAt(make<Pad>(name, Color::hex(0x2f2960), std::move(onTap)), corner);
    };
    // Two pads share this name on purpose of the lookup: a target called "row" matches both, 200
    // apart.
    add("row", {40, 520});
    add("row", {240, 520});
    add("veiled", {440, 520})->setVisible(false);
    add("astray", {2000, 520});
    add("under", {640, 520});
    // Added after "under" and set 20 to the right and 20 lower, it covers the middle of that pad,
    // at 720,560, so a touch there meets this one first.
    scene->addChildAt(make<Pad>("over", Color::hex(0xf0546a)), {660, 500});
    // It starts wholly left of x 0 and needs 0.8 seconds to reach its place, so a step that aims
    // at it at once finds it still on its way.
    add("late", {-400, 380})->run(act::moveTo(0.8f, {40, 380}));
    add("ask", {240, 380}, askForServers);
    // This count lives in Settings and not in the pad, whose own taps start from 0 whenever the
    // scene is built.
    add("save", {440, 380}, [] { Settings::setInt("saves", Settings::getInt("saves") + 1); });
    add("lack", {640, 380}, [] { logMissing("picture", "probe.png"); });
    add("joystick", {40, 60});
    add("attack", {640, 60});

    TextLabel* clock = scene->addChildAt(TextLabel::create("", 24), {420, 260});
    clock->setName("clock");
    // The schedule belongs to the label that it captures. The day is not padded but the time is,
    // as in "day 5 09:03:07".
    clock->schedule("show", 0, [clock] {
        const std::tm now = WallClock::localNow();
        clock->setText(fmt::format("day {} {:02}:{:02}:{:02}", now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec));
    });
    return scene;
}

const TestScene kProbe("probe", "", buildProbe);

}  // namespace
}  // namespace drive
