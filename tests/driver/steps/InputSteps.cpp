// What the player does: touching, typing, pressing keys and leaving the game for a while.
#include <SDL_keyboard.h>

#include "desktop/KeyFingers.h"
#include "engine/shell/Runtime.h"
#include "tests/driver/client/Client.h"
#include "tests/driver/client/Fingers.h"
#include "tests/driver/client/Journal.h"

namespace drive {
namespace {

namespace Runtime = kx::Runtime;
using kx::Vec2;

// The length of a slide whose words give no "in SECONDS".
constexpr double kSlideSeconds = 0.3;
/// A finger that rests this long before it lifts gives a list no fling.
constexpr double kRestSeconds = 0.2;

// With no "finger N" among the words this is finger 1, so a plain hold, move and release all speak
// of the same finger. The steps here take this option before they read their target.
int takeFinger(Words& words) {
    return static_cast<int>(words.takeOption("finger").value_or(1));
}

/// "by DX,DY" or "to TARGET", and perhaps "in SECONDS".
void slideAsTold(Words& words, int finger) {
    // The options come out of the words first, so that what is left reads in order: "to" or "by",
    // then the place.
    const double seconds = words.takeOption("in").value_or(kSlideSeconds);
    if (words.accept("to")) return slide(Target(words.raw()).point(), seconds, finger);
    // A missing "by" and an offset that does not parse both end as nullopt, so one message serves
    // both. The offset counts from where the finger is now: at 100,200, "by 50,-20" slides to
    // 150,180.
    const auto offset = words.accept("by") ? parsePoint(words.raw()) : std::nullopt;
    if (!offset) throw Fatal("say \"by DX,DY\" or \"to TARGET\"");
    slide(placeOf(finger) + *offset, seconds, finger);
}

// Drag and swipe share this whole course and differ only in the rest before the lift. The words
// are used up in the order of the gesture: the target to press, then the way to slide.
void dragAsTold(Words& words, double restSeconds) {
    const int finger = takeFinger(words);
    press(Target(words.raw()), finger);
    slideAsTold(words, finger);
    runFor(restSeconds);
    lift(finger);
}

const Step kTap("tap", "TARGET [finger N]", [](Words& words) {
    const int finger = takeFinger(words);
    tap(Target(words.raw()), finger);
});
/// The second tap lands where the first did, on whatever the first has opened there.
const Step kDoubleTap("double tap", "TARGET [finger N]", [](Words& words) {
    constexpr double kBetweenTaps = 0.15;
    const int finger = takeFinger(words);
    press(Target(words.raw()), finger);
    // The place is read while the finger is down and kept as bare coordinates, because the first
    // tap may move, cover or remove the target, and looking it up again could then find another
    // spot or nothing.
    const Vec2 point = placeOf(finger);
    runFrame();
    lift(finger);
    runFor(kBetweenTaps);
    tap(Target(fmt::format("{},{}", point.x, point.y)), finger);
});
// Without "for" the finger stays down when the step ends, so that later "move" steps can carry it
// on and "release" can lift it.
const Step kHold("hold", "TARGET [for SECONDS] [finger N]", [](Words& words) {
    const int finger = takeFinger(words);
    const auto seconds = words.takeOption("for");
    press(Target(words.raw()), finger);
    if (!seconds) return;
    runFor(*seconds);
    lift(finger);
});
const Step kMove("move", "by DX,DY | to TARGET [in SECONDS] [finger N]",
                 [](Words& words) { slideAsTold(words, takeFinger(words)); });
const Step kRelease("release", "[finger N]", [](Words& words) { lift(takeFinger(words)); });
const Step kDrag("drag", "TARGET by DX,DY | to TARGET [in SECONDS] [finger N]",
                 [](Words& words) { dragAsTold(words, kRestSeconds); });
const Step kSwipe("swipe", "TARGET by DX,DY | to TARGET [in SECONDS] [finger N]",
                  [](Words& words) { dragAsTold(words, 0); });

/// Does something to the game at once, and gives it a frame to react.
template <class Act>
void act(Act deed) {
    if (!Runtime::isStarted()) throw Fatal("the game has not been started");
    journal().playerActs();
    deed();
    runFrame();
}

// Tries again until a field is being edited, since a tap on a field may take some frames to open
// it. The steps that type, erase and enter start here, before they touch the keyboard.
void waitForAField() {
    eventually([] {
        if (!Runtime::editedField()) fail("no field is being edited; tap one first");
    });
}

const Step kType("type", "TEXT", [](Words& words) {
    waitForAField();
    act([&] { Runtime::text(words.text()); });
});
const Step kErase("erase", "[CHARACTERS]", [](Words& words) {
    // With no number given, erase sends this many backspaces, enough to empty any field of up to a
    // thousand characters. The presses all go out in one act, so the game gets its frame only
    // after the last; "erase 3" sends three, and zero or less sends none.
    constexpr int kAll = 1000;
    waitForAField();
    act([&] {
        for (int left = words.empty() ? kAll : words.integer(); left > 0; --left) Runtime::key(Runtime::Key::Backspace);
    });
});
const Step kEnter("enter", "", [](Words&) {
    waitForAField();
    act([] { Runtime::key(Runtime::Key::Enter); });
});
const Step kBack("back", "", [](Words&) { act([] { Runtime::key(Runtime::Key::Back); }); });

// The name is one that SDL knows, such as "Space" or "Left"; SDL answers SDL_SCANCODE_UNKNOWN for
// the rest.
SDL_Scancode takeKey(Words& words) {
    const SDL_Scancode key = SDL_GetScancodeFromName(words.text().c_str());
    if (key == SDL_SCANCODE_UNKNOWN) throw Fatal("no such key");
    return key;
}

// A bare key is pressed, held for the frame that act runs and for kFrameSeconds more, then
// released. "down" leaves it held after the step, and "up" skips the press and only lets go.
const Step kKey("key", "KEY [down | up | for SECONDS]", [](Words& words) {
    const double seconds = words.takeOption("for").value_or(kFrameSeconds);
    const SDL_Scancode key = takeKey(words);
    if (!words.accept("up")) {
        act([&] { keyFingers().press(key); });
        if (words.accept("down")) return;
        runFor(seconds);
    }
    keyFingers().release(key);
    runFrame();
});

const Step kBackground("background", "", [](Words&) { act(Runtime::enterBackground); });
const Step kForeground("foreground", "", [](Words&) { act(Runtime::enterForeground); });
const Step kLoseContext("lose context", "", [](Words&) { act(loseContext); });

const Step kPost("post", "NOTIFICATION [NUMBER | TEXT]", [](Words& words) {
    const std::string name = words.text();
    kx::Payload payload;
    if (!words.empty()) {
        // The word is read raw, with its quotes, so that the script can choose the payload's type:
        // 12 goes out as an integer, while "12" in quotes is no number and goes out as text. A
        // fraction is cut off, so 2.7 is sent as 2.
        const std::string word = words.raw();
        const auto number = parseNumber(word);
        payload = number ? kx::Payload(static_cast<int>(*number)) : kx::Payload::ofText(unquote(word));
    }
    act([&] { kx::postNotification(name, payload); });
});

}  // namespace
}  // namespace drive
