/*
 * Compares the server's time with each event's clock once a second and sends one request when an
 * event's window opens. Both times become seconds since midnight, and the event's own flag carries
 * the state from tick to tick.
 */
#include "core/util/OverallTimer.h"

#include <algorithm>

#include "core/net/KAAction.h"
#include "core/player/RoleProfile.h"
#include "core/util/StringUtil.h"
#include "core/util/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"

namespace kx {
namespace {

/// The request goes out within this many seconds after an event's time, or not at all that day.
constexpr int kWindowSeconds = 9;

// "01:02:03" gives (1 * 60 + 2) * 60 + 3 = 3723.
int secondOfDay(const std::string& clock) {
    int seconds = 0;
    for (const std::string& part : StringUtil::split(clock, ":")) seconds = seconds * 60 + StringUtil::strToInt(part);
    return seconds;
}

}  // namespace

OverallTimer::OverallTimer() {
    tick_.every(1, [this](float) { vupdate(); });
}

OverallTimer& OverallTimer::sharedTimer() {
    return singleton<OverallTimer>();
}

void OverallTimer::addTimerEvent(TimerEvent event) {
    softAssert(event.id != -1, "timerEventID = -1,please Input a eventID");
    if (std::ranges::find(events_, event.id, &TimerEvent::id) == events_.end()) events_.push_back(std::move(event));
}

void OverallTimer::vupdate() {
    const int now = secondOfDay(TimeManager::formatDate(serverTime(), "HH:NN:SS"));
    for (TimerEvent& event : events_) {
        const int sinceEvent = now - secondOfDay(event.clock);
        const bool inWindow = sinceEvent > 0 && sinceEvent <= kWindowSeconds;
        if (inWindow && event.armed) KAAction::sendFreeRestGive(currentRole().roleId);
        // Disarmed for the whole window, armed again outside it. For "12:00:00", the tick at
        // 12:00:01 sends, those up to 12:00:09 do not, and 12:00:10 arms it for the next day.
        event.armed = !inWindow;
    }
}

}  // namespace kx
