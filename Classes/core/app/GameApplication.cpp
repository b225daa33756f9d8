// The game as the shells start it.
#include "core/app/DesignResolution.h"
#include "core/app/KASound.h"
#include "core/app/PlatformSDK.h"
#include "core/app/PlayVideo.h"
#include "core/app/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/shell/Application.h"
#include "ui/kit/GameTheme.h"

namespace kx {
namespace {

/// Sheets that a battle or the city no longer shows stay up to this size: enough for the hero's battle sheet, which
/// every battle shows again.
constexpr size_t kKeptSheetBytes = size_t{24} << 20;

/// The ornament that fills the bars above and below the picture in a narrow window.
Node* createEdgeNode() {
    constexpr float kOverhang = 5;
    const Size visible = visibleSize();
    Node* edges = Node::create();
    for (const bool isTop : {true, false}) {
        Sprite* strip = edges->addChild(Sprite::create("firstLoading/amazing_pane.png"));
        if (!strip) break;
        const float y = visible.height / 2 + kOverhang;
        strip->setFlippedY(!isTop);
        strip->setAnchor({0, isTop ? 1.0f : 0.0f});
        strip->setPosition({-visible.width / 2, isTop ? y : -y});
    }
    return edges;
}

class GameApplication : public Application {
public:
    void onLaunch() override {
        logLine("Kelvoraxe starts");
        auto& director = Director::instance();
        director.setFrameInterval(1.0f / 60);
        if (applyDesignResolution()) director.setEdgeNode(createEdgeNode());
        applyTheme();
        TextureCache::instance().setKeptBudget(kKeptSheetBytes);
        SceneManager::initialize();
        PlatformSDK::init();
    }

    void onBackground() override {
        Director::instance().stopAnimation();
        Director::instance().pause();
        KASound::pauseMusicSound();
        PlayVideo::shareInstance().pauseVideo();
    }

    void onForeground() override {
        Director::instance().startAnimation();
        Director::instance().resume();
        // Switching the music off only pauses it.
        if (KASound::getMusicFlag()) KASound::resumeMusicSound();
        PlayVideo::shareInstance().resumeVideo();
    }

    void onContextRestored() override { postNotification("event_come_to_foreground"); }

    void onUpdateAnswer(const std::string& json) override { PlatformSDK::onAppUpdateVersion(json); }
    void onLoginAnswer(const std::string& json) override { PlatformSDK::onLogin(json); }
    void onPaymentAnswer(const std::string& json) override { PlatformSDK::onPay(json); }
    void onVideoFinished() override { PlayVideo::shareInstance().videoFinish(); }
};

}  // namespace

std::unique_ptr<Application> createApplication() {
    return std::make_unique<GameApplication>();
}

}  // namespace kx
