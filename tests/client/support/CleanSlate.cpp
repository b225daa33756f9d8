// Puts back, after every test, the process-wide state that the client's tests change, so that the tests pass
// together in any order as well as one to a process.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "core/app/KASound.h"
#include "core/app/TextureLoaderManager.h"
#include "core/net/GetChatTrigger.h"
#include "core/net/SocketManager.h"
#include "core/player/BackpackManager.h"
#include "core/player/CardManager.h"
#include "core/player/PlayerManager.h"
#include "core/player/RoleProfile.h"
#include "core/player/TaskManager.h"
#include "core/util/OverallTimer.h"
#include "core/util/TimeManager.h"
#include "engine/base/BackgroundWork.h"
#include "engine/base/Singleton.h"
#include "engine/base/WallClock.h"
#include "engine/io/HttpClient.h"
#include "engine/io/Settings.h"
#include "engine/render/TextureCache.h"
#include "tests/support/EmptyStage.h"

namespace kx {
namespace {

class CleanSlate : public testing::EmptyTestEventListener {
public:
    CleanSlate() {
        if (const char* zone = std::getenv("TZ")) zone_ = zone;
    }

    void OnTestEnd(const testing::TestInfo&) override {
        settleRequests();
        support::emptyStage();
        // Pictures still loading would arrive in the next test.
        TextureCache::instance().waitForBackgroundLoads();
        Scheduler::instance().tick(0);
        HttpClient::instance().setMonitor({});
        GetChatTrigger::getInstance().stop();
        // A socket whose peer has gone would open the reconnect dialog in the middle of a later test.
        SocketManager::sharedManager().removeAllSocket();
        PlayerManager& players = PlayerManager::sharedManager();
        players.playerProfile = nullptr;
        players.roleProfile = nullptr;
        players.activityStates.clear();
        singleton<RoleProfile>() = RoleProfile();
        BackpackManager::getInstance() = BackpackManager();
        CardManager::getInstance() = CardManager();
        TaskManager::getInstance() = TaskManager();
        TextureLoaderManager::sharedManager().unload();
        TimeManager::getInstance() = TimeManager();
        // A login adds the rest-time clocks, and an event whose id is held is never added again.
        OverallTimer::sharedTimer().forgetEvents();
        WallClock::followSystem();
        Settings::reload();
        KASound::setMusicFlag(music_);
        KASound::setEffectFlag(effects_);
        if (zone_) {
            setenv("TZ", zone_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    /// A reply still on its way, such as a refused connection, would be handled in the next test and open its dialog
    /// on that test's scene; it is handled now, while this test's stage is still up.
    static void settleRequests() {
        constexpr int kLongestFrames = 50;
        HttpClient& http = HttpClient::instance();
        for (int frames = 0; http.inFlight() > 0 && frames < kLongestFrames; ++frames) {
            BackgroundWork::waitUntilNone(std::chrono::milliseconds(100));
            Scheduler::instance().tick(1 / 30.0f);
        }
    }

    std::optional<std::string> zone_;
    bool music_ = KASound::getMusicFlag();
    bool effects_ = KASound::getEffectFlag();
};

const bool kListening = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new CleanSlate);
    return true;
}();

}  // namespace
}  // namespace kx
