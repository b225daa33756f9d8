/*
 * Drives the start-up as a chain in which each step starts the next, through action sequences,
 * callbacks and a poll every frame. The pictures come first, then the SDK's check, the request for
 * the resource address, the resource upgrade and the loading of the tables; the cover ends the
 * chain and turns touches on. The chain halts after `PlatformSDK::update` until `startLoading` is
 * called from outside. Failed requests and upgrades start over without a limit on the attempts.
 */
#include "core/startup/LogoLayer.h"

#include "core/app/KASound.h"
#include "core/app/LoadRes.h"
#include "core/app/PlatformSDK.h"
#include "core/app/ReturnKeyLayer.h"
#include "core/app/SceneManager.h"
#include "core/net/LoadingLayer.h"
#include "core/startup/Cover.h"
#include "core/startup/StartUpProgress.h"
#include "data/JsonUtil.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "engine/scene/Sprite.h"
#include "engine/shell/Runtime.h"
#include "ui/kit/UserControl.h"
#include "ui/kit/WeakTips.h"

namespace kx {
namespace {

constexpr int kPictureZ = 20;
constexpr int kProgressZ = 22;
constexpr float kFadeSeconds = 1.5f;
constexpr std::string_view kLoaderPoll = "onLoadResProgress";
constexpr std::string_view kToastRest = "toastRest";
constexpr float kToastSeconds = 1.5f;

/// Centred, and invisible until it fades in. Never null: the start-up rides on its actions, picture or no picture.
Sprite* addPicture(Node& layer, std::string_view file) {
    Sprite* picture = Sprite::create();
    picture->setFile(file);
    picture->setOpacity(0);
    return layer.addChildAt(picture, layer.size().at({0.5f, 0.5f}), kPictureZ);
}

}  // namespace

void LogoLayer::onEnter() {
    Layer::onEnter();
    // Touches ask for a login, so they stay off until the cover has opened.
    setTouchEnabled(false);
    KASound::playMusicSound("bgm_login");
    // The flag is static: the chain runs once per process, and a layer entered later gets just the
    // music.
    if (std::exchange(firstShow, false)) showLogo();
}

void LogoLayer::onExit() {
    Layer::onExit();
    unscheduleAll();
    removeAllChildren();
    // `changeUser` tests this pointer, so a login that succeeds after the layer has left closes
    // nothing.
    cover_ = nullptr;
}

void LogoLayer::showLogo() {
    addPicture(*this, "firstLoading/LOGO2.png")
        ->run(act::sequence({act::fadeIn(kFadeSeconds), act::delay(0.11f), act::fadeOut(0.5f),
                             act::call([this] { showLoadingRes(); }), act::removeSelf()}));
}

void LogoLayer::showLoadingRes() {
    constexpr float kNarrowWidth = 960;
    title_ = addPicture(*this, "firstLoading/LOGO222.png");
    if (width() == kNarrowWidth) title_->setScale(0.85f);
    title_->run(act::sequence({act::fadeIn(kFadeSeconds), act::call([this] { showLoadingResEnd(); })}));
}

void LogoLayer::showLoadingResEnd() {
    progress_ = addChildAt(StartUpProgress::create(), size().at({0.5f, 0.2f}), kProgressZ);
    // Only a caption, set when there is something to unpack; `checkResourceUpdate` hides the
    // display again.
    if (UpgradeManager::needUncompress()) progress_->showCaption(StartUpProgress::Task::Unpacking);
    checkPackageUpdate();
}

void LogoLayer::checkPackageUpdate() {
    // Raised before the call, since an answer that came from within `update` would otherwise find
    // the flag down and be dropped, and the start-up would stop here.
    waitingForSdk_ = true;
    PlatformSDK::update();
}

void LogoLayer::startLoading() {
    // Lowering the flag as it is read lets a second answer, or one that nobody waits for, pass
    // without a second request.
    if (std::exchange(waitingForSdk_, false)) getResourceUrl();
}

void LogoLayer::getResourceUrl() {
    Json::Value message;
    // The reply to this platform id is the plain base address that the upgrade works from.
    message["plat"] = PlatformSDK::GAME_PLATFORM_CUR;
    // Unlike every other body, this one is read without URL-decoding.
    HttpClient::instance().send({.url = Runtime::options().resourceUrl + "/PubServer/GetResource",
                                 .body = "message=" + JsonUtil::write(message),
                                 .tag = "GET_VERSION_URL"},
                                whileAlive(this, [this](const HttpResponse& response) { onGetResourceUrl(response); }));
}

void LogoLayer::onGetResourceUrl(const HttpResponse& response) {
    if (!response.succeeded()) {
        // Replies come with the frames, so this asks at most once a frame.
        showNetworkError();
        return getResourceUrl();
    }
    versionUrl_ = response.body;
    // Folder and file names are appended directly, so a reply ending in "/res" must become "/res/"
    // to give "/res/version".
    if (!versionUrl_.ends_with('/')) versionUrl_ += '/';
    logLine("versionUrl %s", versionUrl_.c_str());
    checkResourceUpdate();
}

/// One toast at a time, however fast the attempts fail.
void LogoLayer::showNetworkError() {
    if (isScheduled(kToastRest)) return;
    // The empty callback is intended: the schedule entry itself is the mark that a toast was shown
    // within the last 1.5 seconds.
    scheduleOnce(kToastRest, kToastSeconds, [] {});
    WeakTips::getInstance().showTip("Network has error, will try to reconnect.");
}

void LogoLayer::checkResourceUpdate(bool afterFailure) {
    // Each attempt gets a new manager, which takes the place of the previous one; it finds the
    // resources and the version file below the same base address.
    upgrade_ = UpgradeManager::create(versionUrl_ + "Resources/", versionUrl_ + "version", Files::writablePath());
    upgrade_->setDelegate(this);
    upgrade_->setAfterFailure(afterFailure);
    progress_->hide();
    // False means that the upgrade did not start, and the game goes on with the resources it has.
    // Otherwise one of the delegate calls below continues the chain.
    if (!upgrade_->update()) loadResource();
}

void LogoLayer::onError(UpgradeError error) {
    logLine("upgrade error %d", static_cast<int>(error));
    // Any error leads to another attempt, marked as following a failure; none lets the start-up go
    // on without the upgrade.
    checkResourceUpdate(true);
}

void LogoLayer::onProgress(int percent) {
    progress_->show(StartUpProgress::Task::Downloading, percent);
}

void LogoLayer::onSuccess() {
    logLine("upgrade success");
    loadResource();
}

void LogoLayer::onNoUpdate() {
    loadResource();
}

void LogoLayer::loadResource() {
    upgrade_ = nullptr;
    progress_->show(StartUpProgress::Task::Loading, 0);
    // An interval of 0 polls every frame.
    schedule(kLoaderPoll, 0, [this] { onLoadResProgress(); });
    LoadRes::startLoading();
}

void LogoLayer::onLoadResProgress() {
    const int percent = LoadRes::getInstance().poll();
    if (percent >= 100) return loadResEnd();
    progress_->show(StartUpProgress::Task::Loading, percent);
}

void LogoLayer::loadResEnd() {
    // Comes first, as another poll at 100 percent would run the end of loading a second time.
    unschedule(kLoaderPoll);
    UserControl::ShareUserControl().initialize();
    // Made now, so that the first request does not wait for its layout.
    LoadingLayer::Instance();
    ReturnKeyLayer::enable();
    hideLoadingRes();
}

void LogoLayer::hideLoadingRes() {
    progress_->removeFromParent();
    progress_ = nullptr;
    // Created before the title fades, so that its loading is done by the time `showRoleAnim` opens
    // it 1.5 seconds later.
    cover_ = Cover::create();
    title_->stopAllActions();
    title_->run(act::sequence({act::fadeOut(kFadeSeconds), act::call([this] { showRoleAnim(); }),
                               act::call(&SceneManager::lodingResources), act::removeSelf()}));
    // The title is still a child of this layer and finishes its sequence there, removing itself at
    // the end.
    title_ = nullptr;
}

void LogoLayer::showRoleAnim() {
    // Touches start when the opening movement is over, or at once if the cover has no armature.
    addChild(cover_)->open([this] { setTouchEnabled(true); });
}

bool LogoLayer::onTouchBegan(const Touch& /*touch*/) {
    // Each touch asks for the login again until `changeUser` sets the flag, so a player whose
    // login was cancelled can simply touch once more.
    if (!coverEnded_) PlatformSDK::login();
    return false;
}

void LogoLayer::changeUser() {
    // The exchange lets just the first call close the cover; a repeated one would play the closing
    // movement again.
    if (!std::exchange(coverEnded_, true) && cover_) cover_->close();
}

}  // namespace kx
