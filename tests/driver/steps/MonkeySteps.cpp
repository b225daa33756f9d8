// The monkey's hands in the client: one random deed a step, and the way home that any player could take.
#include <random>
#include <set>

#include "desktop/Aim.h"
#include "desktop/KeyFingers.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/shell/Runtime.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Widget.h"
#include "tests/driver/client/Client.h"
#include "tests/driver/client/Journal.h"
#include "tests/driver/client/Target.h"
#include "tests/driver/client/Tree.h"
#include "ui/kit/TouchPriority.h"
#include "ui/kit/guide/NewguideLayer.h"

namespace drive {
namespace {

using namespace kx;
namespace Runtime = kx::Runtime;
using Runtime::Finger;
using Dice = std::mt19937;

/// Apart from the mouse's, the journeys' and the keys' fingers.
constexpr int kFinger = 7;
constexpr int kProbeFinger = 8;
/// A hidden layer that takes every touch for this long, in seconds of play, has trapped the player.
constexpr double kLongestHiddenSwallow = 10;
/// The way home: at least this many sensible taps, or rests when nothing sensible can be touched, and at least this
/// long, in seconds of play, for the replies that the server holds back.
constexpr int kSensibleTaps = 40;
constexpr double kHomePatience = 30;
constexpr double kRestSeconds = 0.5;
/// A player looks at what a tap did before tapping again.
constexpr double kLookSeconds = 0.2;

/// What the monkey types: words, nothing, blanks, the longest name, markup, format specifiers and other scripts.
const std::array<std::string_view, 12> kTexts{
    "Hello",       "",
    "   ",         "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
    "%s%n{}",      "<b>x",
    "[/]",         "\xc3\xa9\xe6\xbc\xa2\xe5\xad\x97\xf0\x9f\x99\x82",
    "99999999999", "-1",
    "\\n\"'",      "a\nb",
};

/// The battle's keys, and the direction keys for the joystick.
const std::array kBattleKeys{SDL_SCANCODE_J, SDL_SCANCODE_K,     SDL_SCANCODE_L, SDL_SCANCODE_U, SDL_SCANCODE_I,
                             SDL_SCANCODE_O, SDL_SCANCODE_SPACE, SDL_SCANCODE_1, SDL_SCANCODE_2, SDL_SCANCODE_3};
const std::array kDirectionKeys{SDL_SCANCODE_W, SDL_SCANCODE_A, SDL_SCANCODE_S, SDL_SCANCODE_D};

/// Parts of the names of controls that close, go back, cancel or acknowledge, as the layouts and screens spell them;
/// the surest first.
const std::array<std::vector<std::string_view>, 4> kWaysBack{{
    {"close"},
    {"back", "return", "fanhui", "_fh"},
    {"cancel", "cancle"},
    {"btn_confirm", "btn_todefault", "btn_ok"},
}};

/// A hidden node that has been taking the monkey's touches, and since when.
struct Swallower {
    std::string path;
    double since = 0;
};
Swallower lastSwallower;

int roll(Dice& dice, int below) {
    return std::uniform_int_distribution(0, below - 1)(dice);
}

float between(Dice& dice, float low, float high) {
    return std::uniform_real_distribution(low, high)(dice);
}

const std::string& sceneName() {
    static const std::string kNone = "none";
    const Node* scene = Director::instance().runningScene();
    return scene ? className(*scene) : kNone;
}

bool inBattle() {
    return sceneName() == "BattleScene";
}

void forEachShown(Node& node, const std::function<void(Node&)>& visit) {
    if (!node.isVisible()) return;
    visit(node);
    for (const auto& child : node.children()) forEachShown(*child, visit);
}

/// What a finger could go for, in drawing order: touchable widgets and touch-taking nodes with something on screen.
std::vector<Node*> touchables() {
    std::vector<Node*> found;
    for (Node* root : stageRoots()) {
        forEachShown(*root, [&found](Node& node) {
            const auto* widget = dynamic_cast<const ui::Widget*>(&node);
            if ((widget ? widget->isTouchable() : node.isTouchEnabled()) && visiblePart(node)) found.push_back(&node);
        });
    }
    return found;
}

Vec2 middleOf(const Node& node) {
    return visiblePart(node).value_or(node.worldBounds()).centre();
}

Vec2 randomPoint(Dice& dice) {
    const Size screen = visibleSize();
    return {between(dice, 0, screen.width), between(dice, 0, screen.height)};
}

/// How often the monkey has put a finger on each control, by its path, in this process.
std::map<std::string, int> touchesOf;

/// A touchable thing's middle, the less touched of a few drawn at random so that the monkey explores; now and then
/// anywhere at all.
Vec2 somewhere(Dice& dice) {
    const auto candidates = touchables();
    if (candidates.empty() || roll(dice, 5) == 0) return randomPoint(dice);
    constexpr int kDraws = 3;
    const Node* chosen = nullptr;
    int fewest = std::numeric_limits<int>::max();
    for (int draw = 0; draw < kDraws; ++draw) {
        const Node* drawn = candidates[roll(dice, static_cast<int>(candidates.size()))];
        if (const int touches = touchesOf[pathOf(*drawn)]; touches < fewest) {
            chosen = drawn;
            fewest = touches;
        }
    }
    ++touchesOf[pathOf(*chosen)];
    return middleOf(*chosen);
}

/// Notes who took the touch. A hidden node that keeps taking them, whatever the player does, is a trap.
void noteSwallower() {
    const auto claimers = TouchDispatcher::instance().claimersOf(kFinger);
    const auto swallower = std::ranges::find_if(claimers, &Node::swallowsTouches);
    if (swallower == claimers.end() || (*swallower)->isShown()) {
        lastSwallower = {};
        return;
    }
    const std::string path = pathOf(**swallower);
    if (path != lastSwallower.path) lastSwallower = {path, playTime()};
    if (playTime() - lastSwallower.since > kLongestHiddenSwallow) {
        throw Fatal(fmt::format("for {:.0f} s every touch has gone to {}, which is hidden",
                                playTime() - lastSwallower.since, path));
    }
}

/// A finger down at `from`, perhaps along to `to`, and up after `seconds`.
void touch(Vec2 from, Vec2 to, double seconds) {
    journal().playerActs();
    desktop::touchAt(Finger::Down, kFinger, from);
    noteSwallower();
    runFrame();
    const auto frames = std::max(1L, std::lround(seconds * kFramesPerSecond));
    for (long frame = 1; frame <= frames; ++frame) {
        desktop::touchAt(Finger::Moved, kFinger, from + (to - from) * (static_cast<float>(frame) / frames));
        runFrame();
    }
    desktop::touchAt(Finger::Up, kFinger, to);
    runFrame();
}

void typeSomething(Dice& dice) {
    if (!Runtime::editedField()) {
        std::vector<Node*> fields;
        for (Node* node : touchables()) {
            if (dynamic_cast<ui::TextField*>(node)) fields.push_back(node);
        }
        if (fields.empty()) return touch(randomPoint(dice), randomPoint(dice), 0);
        const Vec2 middle = middleOf(*fields[roll(dice, static_cast<int>(fields.size()))]);
        touch(middle, middle, 0);
    }
    if (!Runtime::editedField()) return;
    journal().playerActs();
    if (roll(dice, 4) == 0) Runtime::composition(kTexts[roll(dice, kTexts.size())]);
    Runtime::text(kTexts[roll(dice, kTexts.size())]);
    switch (roll(dice, 4)) {
        case 0: Runtime::key(Runtime::Key::Enter); break;
        case 1: Runtime::key(Runtime::Key::Backspace); break;
        default: break;
    }
    runFrame();
}

void pressBattleKeys(Dice& dice) {
    const SDL_Scancode direction = kDirectionKeys[roll(dice, kDirectionKeys.size())];
    const SDL_Scancode button = kBattleKeys[roll(dice, kBattleKeys.size())];
    const bool steer = roll(dice, 2) == 0;
    journal().playerActs();
    if (steer) keyFingers().press(direction);
    keyFingers().press(button);
    runFor(between(dice, 0.05f, 1.5f));
    keyFingers().release(button);
    if (steer) keyFingers().release(direction);
    runFrame();
}

/// The layers that every scene or window is built of, and those of the world; none is a screen of its own.
bool isPlumbing(const std::string& layer) {
    static const std::set<std::string, std::less<>> kPlumbing{"BackgroundLayer",  "BattleRoleLayer", "ColorLayer",
                                                              "MainLayer",        "MaskLayer",       "NoTouchLayer",
                                                              "SceneEffectLayer", "WidgetLayer"};
    return kPlumbing.contains(layer) || layer.ends_with("ViewLayer") || layer.ends_with("GameLayer") ||
           layer.ends_with("ControlLayer");
}

/// Something that could be called a screen: the scene, and each game layer on show above it.
Json::Value screensOnShow() {
    Json::Value screens(Json::arrayValue);
    screens.append(sceneName());
    for (Node* root : stageRoots()) {
        forEachShown(*root, [&screens](Node& node) {
            const std::string& name = className(node);
            if (dynamic_cast<Layer*>(&node) && name.ends_with("Layer") && !isPlumbing(name)) screens.append(name);
        });
    }
    return screens;
}

void tellWhereWeAre() {
    Json::Value news;
    news["screens"] = screensOnShow();
    news["ended"] = Runtime::hasEnded();
    tellDriver(news);
}

/// One deed, chosen by the dice.
void act(Dice& dice) {
    const int deed = roll(dice, 100);
    if (inBattle() && deed < 30) return pressBattleKeys(dice);
    if (deed < 60) {
        const Vec2 at = somewhere(dice);
        return touch(at, at, roll(dice, 8) == 0 ? between(dice, 0.4f, 2) : 0);
    }
    if (deed < 75) {
        const Vec2 from = somewhere(dice);
        const Vec2 by{between(dice, -600, 600), between(dice, -400, 400)};
        return touch(from, from + by, between(dice, 0.05f, 0.6f));
    }
    if (deed < 85) return typeSomething(dice);
    if (deed < 90) {
        journal().playerActs();
        Runtime::key(Runtime::Key::Back);
        return runFrame();
    }
    if (deed < 96) return runFor(between(dice, 0.1f, 2));
    journal().playerActs();
    if (roll(dice, 2) == 0) {
        Runtime::enterBackground();
        runFor(between(dice, 0, 1));
        Runtime::enterForeground();
    } else {
        loseContext();
    }
    runFrame();
}

const Step kMonkeyAct("monkey act", "SEED", [](Words& words) {
    Dice dice(static_cast<Dice::result_type>(words.number()));
    if (!Runtime::hasEnded()) act(dice);
    tellWhereWeAre();
});

const Step kMonkeyLook("monkey look", "", [](Words&) { tellWhereWeAre(); });

// The way home.

/// The guide's words, or the hole it points at: where a guided player must touch.
std::optional<Vec2> guidedPoint() {
    for (const Node* node : Target("NewguideLayer").all()) {
        const auto* guide = dynamic_cast<const NewguideLayer*>(node);
        if (!guide || !guide->isStepActive()) continue;
        return guide->isSpeaking() || guide->hole().isEmpty() ? visibleSize().centre() : guide->hole().centre();
    }
    return std::nullopt;
}

/// Whether the city shows its HUD and an icon there takes a finger, or a guide leads the way through a hole.
bool isHome() {
    if (sceneName() != "CityScene") return false;
    if (guidedPoint()) return true;
    for (Node* icon : Target("icon:*").visible()) {
        const bool reached = !desktop::pressUnlessCovered(*icon, kProbeFinger, middleOf(*icon));
        TouchDispatcher::instance().cancelled(kProbeFinger);
        if (reached) return true;
    }
    return false;
}

/// Taps the node where it shows; fails when something else takes the touch.
void tapNode(Node& node) {
    const Ref<Node> keepAlive = &node;
    const Vec2 point = middleOf(node);
    journal().playerActs();
    if (const Node* cover = desktop::pressUnlessCovered(node, kFinger, point)) fail("covered by {}", pathOf(*cover));
    runFor(2 * kFrameSeconds);
    desktop::touchAt(Finger::Up, kFinger, point);
    runFrame();
}

/// How surely a control leads back, as its name or picture tells: 0 for a close button, larger for less sure ways; none
/// for the rest. The back key's own dialog quits with "exit", so that "exit" counts only in a battle, whose leave
/// dialog it is.
std::optional<int> wayBack(const Node& node) {
    std::string name = node.name();
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    constexpr int kLeave = 1;
    constexpr int kLastResort = 3;  // After "cancel": the back key's dialog must not quit the game in a battle either.
    if (name == "button_1258") return inBattle() ? std::optional(kLeave) : std::nullopt;
    if (name == "exit") return inBattle() ? std::optional(kLastResort) : std::nullopt;
    // A cross says it as well as a name does.
    if (showsPicture(node, "*close*")) return 0;
    for (size_t rank = 0; rank < kWaysBack.size(); ++rank) {
        if (std::ranges::any_of(kWaysBack[rank],
                                [&](std::string_view word) { return name.find(word) != std::string::npos; })) {
            return static_cast<int>(rank);
        }
    }
    return std::nullopt;
}

/// One tap that a player who wants the city would make; false when nothing sensible takes it. Of the controls that lead
/// back, the surest goes first, and the topmost of those; one that has been tapped on this way home is not tapped again
/// until all have been.
bool tapSensibly(std::set<std::string>& tapped) {
    if (const auto guided = guidedPoint()) {
        touch(*guided, *guided, 2 * kFrameSeconds);
        return true;
    }
    std::vector<std::pair<int, Ref<Node>>> targets;
    for (Node* node : touchables()) {
        if (const auto rank = wayBack(*node); rank && !tapped.contains(pathOf(*node)))
            targets.emplace_back(*rank, node);
    }
    // Drawing order puts the topmost last.
    std::ranges::stable_sort(targets, [](const auto& a, const auto& b) { return a.first > b.first; });
    for (auto target = targets.rbegin(); target != targets.rend(); ++target) {
        Node& node = *target->second;
        if (!node.isOnStage()) continue;
        tapped.insert(pathOf(node));
        if (succeedsNow([&] { tapNode(node); })) return true;
    }
    if (targets.empty() && !tapped.empty()) {
        tapped.clear();
        return tapSensibly(tapped);
    }
    return false;
}

/// Where a player taps to dismiss what closes on a touch beside it, or to read on: the middle, then the edges.
Vec2 blankSpot(int turn) {
    const Size screen = visibleSize();
    const std::array<Vec2, 4> spots{screen.centre(), Vec2{screen.width / 2, screen.height - 8},
                                    Vec2{8, screen.height / 2}, Vec2{screen.width - 8, screen.height / 2}};
    return spots[turn % spots.size()];
}

const Step kMonkeyHome("monkey home", "", [](Words&) {
    if (Runtime::hasEnded()) return tellWhereWeAre();
    journal().playerActs();
    Runtime::key(Runtime::Key::Back);
    runFrame();
    std::set<std::string> tapped;
    const double start = playTime();
    for (int tap = 0; tap < kSensibleTaps || playTime() < start + kHomePatience; ++tap) {
        if (Runtime::hasEnded() || isHome()) return tellWhereWeAre();
        if (tapSensibly(tapped)) {
            runFor(kLookSeconds);
            continue;
        }
        // Nothing says it leads back: a tap beside what is open, then a rest for what may go by itself.
        touch(blankSpot(tap), blankSpot(tap), 0);
        runFor(kRestSeconds);
    }
    if (isHome()) return tellWhereWeAre();
    fail("after the back key, {} s and {} sensible taps the city's HUD is still out of reach", kHomePatience,
         kSensibleTaps);
});

/// For the tests of the monkey itself: a layer above everything that draws nothing and takes every touch.
const Step kTrap("trap the player", "[hidden]", [](Words& words) {
    Node* trap = make<Layer>();
    trap->setName("trap");
    trap->setVisible(!words.accept("hidden"));
    trap->setTouchPriority(TouchPriority::kSystemDialog);
    trap->setTouchEnabled(true);
    Director::instance().runningScene()->addChild(trap);
    runFrame();
});

}  // namespace
}  // namespace drive
