/*
 * Passes the game's requests to the current shell and acts on the JSON answers that come back. An
 * update answer lets the start-up go on, ends the game or asks again. A successful login answer
 * puts the login layer on the first scene and is sent on to the server. A successful payment
 * answer raises the busy overlay and has the server confirm the order. Text that isn't a JSON
 * object becomes a null value, and each handler has its own fallback for that.
 */
#include "core/app/PlatformSDK.h"

#include "core/app/FirstScene.h"
#include "core/app/SceneManager.h"
#include "core/net/KAAction.h"
#include "core/net/LoadingLayer.h"
#include "core/net/ResponseData.h"
#include "core/startup/LogoLayer.h"
#include "core/util/EncodeUtil.h"
#include "data/JsonUtil.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/scene/Director.h"
#include "engine/shell/Runtime.h"
#include "ui/kit/login/NewLoginLayer.h"
#include "ui/social/recharge/RechargeLayer.h"

namespace kx {
namespace {

constexpr std::string_view kSucceeded = "0";
constexpr std::string_view kUpToDate = "1";
constexpr std::string_view kMustQuit = "3";

bool logged(const char* request, bool taken) {
    logLine("%s%s", request, taken ? "" : " error");
    return taken;
}

/// The null value unless the text is a JSON object.
Json::Value parseAnswer(const std::string& json) {
    const auto answer = JsonUtil::parseJson(EncodeUtil::utf8ToAscii(json));
    return answer && answer->isObject() ? *answer : Json::Value();
}

// The object test is needed because a missing code falls back to success: text that failed to
// parse would otherwise pass.
bool isSuccess(const Json::Value& answer) {
    return answer.isObject() && JsonUtil::getStringValue(answer, "code", kSucceeded) == kSucceeded;
}

/// Holds the busy overlay until the server has judged a payment, whatever the verdict and whichever screen is open.
class PaymentWait {
public:
    PaymentWait() {
        // Turns ChargeResult into a success reply under the name that begin gave the overlay, so a
        // refused payment ends the wait too.
        observers_.add("ChargeResult",
                       [] { postNotification(kName, ResponseData::create(ResultCode::kSuccess, kName)); });
    }

    void begin() { LoadingLayer::Instance().enterLoading(kName); }

private:
    static constexpr std::string_view kName = "load_wait";

    Observers observers_;
};

}  // namespace

bool PlatformSDK::update() {
    return logged("update", Shell::current().checkForUpdate());
}

bool PlatformSDK::login() {
    return logged("login", Shell::current().login());
}

bool PlatformSDK::pay(const PaymentOrder& order) {
    if (!Shell::current().pay(order)) return logged("pay", false);
    logLine(
        "pay orderId:%s gameGoodsId:%s goodsNum:%s goodsPrice:%s goodsAmount:%s serverId:%s extra:%s goodsDesc:%s "
        "goodsName:%s",
        order.orderId.c_str(), order.gameGoodsId.c_str(), order.goodsNum.c_str(), order.goodsPrice.c_str(),
        order.goodsAmount.c_str(), order.serverId.c_str(), order.extra.c_str(), order.goodsDesc.c_str(),
        order.goodsName.c_str());
    return true;
}

bool PlatformSDK::getNewIm() {
    // An empty value means that the shell could not be asked or gave no answer, which is logged as
    // an error; false means that no message waits.
    const std::optional<bool> waiting = Runtime::isStarted() ? Shell::current().hasSupportMessage() : std::nullopt;
    return logged("getNewIm", waiting.has_value()) && *waiting;
}

bool PlatformSDK::startIM() {
    return logged("startIM", Shell::current().openSupport());
}

std::string PlatformSDK::getDeviceId() {
    const std::optional<std::string> id = Runtime::isStarted() ? Shell::current().deviceId() : std::nullopt;
    logLine("getIMEI %s", id.value_or("error").c_str());
    return id.value_or("");
}

void PlatformSDK::onAppUpdateVersion(const std::string& json) {
    logLine("onAppUpdateVersion %s", json.c_str());
    Director::instance().resume();
    // An unreadable answer counts as up to date, so it doesn't hold up the start-up.
    const std::string code = JsonUtil::getStringValue(parseAnswer(json), "code", kUpToDate);
    if (code == kUpToDate) {
        InitSceneLoading();
    } else if (code == kMustQuit) {
        Director::instance().end();
    } else {
        // Any code other than 1 and 3 puts the question to the shell again.
        update();
    }
}

void PlatformSDK::onLogin(const std::string& json) {
    // Comes before the checks, so that the director resumes after a refused login too.
    Director::instance().resume();
    const Json::Value answer = parseAnswer(json);
    // The rest of the answer is the player's credential.
    logLine("onLogin %s", JsonUtil::getStringValue(answer, "code").c_str());
    if (!isSuccess(answer)) return logLine("login error");

    // The reference is weak: an answer that arrives after the start-up scene has gone is dropped.
    FirstScene* scene = SceneManager::m_firstScene;
    if (!scene) return;
    logLine("login suc");
    // After a refused login the layer is there already, and a second one would answer every reply again.
    constexpr int kLoginLayerTag = 1;
    if (!scene->childByTag(kLoginLayerTag)) scene->addChild(NewLoginLayer::create(), 0, kLoginLayerTag);
    KAAction::SendLogin("", "", GAME_PLATFORM_CUR, answer);
}

void PlatformSDK::onPay(const std::string& json) {
    logLine("onPay %s", json.c_str());
    const Json::Value answer = parseAnswer(json);
    if (!isSuccess(answer)) return;
    RechargeLayer::orderId = JsonUtil::getStringValue(answer, "orderId");
    // Begun before the confirmation is sent, so that the observer is in place when ChargeResult is
    // posted.
    singleton<PaymentWait>().begin();
    KAAction::sendChargePayBack(RechargeLayer::orderId);
}

void PlatformSDK::InitSceneLoading() {
    if (FirstScene* scene = SceneManager::m_firstScene) scene->logoLayer()->startLoading();
}

}  // namespace kx
