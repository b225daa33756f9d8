// The game under the driver's hand, as steps and expectations see it. All of this lives in a client's process.
#pragma once

#include "tests/driver/script/Link.h"
#include "tests/driver/script/Vocabulary.h"

namespace desktop {
class KeyFingers;
}

namespace drive {

/// How long a step or an expectation waits by itself, in seconds of play.
constexpr double kPatience = 3;

/// Runs one frame of this client, of the other clients and of the server, and lets all their threads finish.
void runFrame();
void runFor(double seconds);
/// The seconds of play since the launch.
double playTime();

/// Runs `attempt`, and again after each frame for as long as it fails; the last failure gets through.
void eventually(const std::function<void()>& attempt, double limitSeconds = kPatience);
/// Whether `attempt` gets through at once, with no waiting by itself or by any `eventually` within it.
bool succeedsNow(const std::function<void()>& attempt);

void runStep(Words words);
/// Sends `news` to the driver with the answer to the current order; the stage's `Stage::ask` gives it.
void tellDriver(Json::Value news);
/// Looks once; fails when the expectation does not hold.
void check(Words expectation);

/// Makes the window and its GL context, as a shell does before the game starts, unless they are there already.
void openWindow();
/// From now on every frame is drawn and finished, not only those of screenshots.
void drawEveryFrame();
/// This process's resident memory in bytes, now and just after the GL context was made (0 before that).
std::int64_t residentBytes();
std::int64_t residentBytesWithContext();
/// The share of it that maps files, program code above all, now and just after the GL context was made. The system
/// may drop such pages at any time and read them again.
std::int64_t residentFileBytes();
std::int64_t residentFileBytesWithContext();

/// Draws the stage and saves it as NAME.png among the journey's shots; gives the path.
std::string saveShot(const std::string& name);
/// Throws the GL context away, as a phone does to a game in the background.
void loseContext();
desktop::KeyFingers& keyFingers();

/// The main function of a client's process: carries out the driver's orders until the line closes.
int serveAsClient();

}  // namespace drive
