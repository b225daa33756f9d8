/*
 * Sends requests by HTTP and turns each answer into a notification that carries a `ResponseData`.
 * `act` stores the notification's name in the request's tag and `responseHandler` reads it back
 * from the response, so no list of pending requests is kept. The reply's sync is applied before
 * the reply is posted, so its observers already see the new player state. Socket pushes go through
 * the same sync, posting and end-of-session functions.
 */
#include "core/net/NetworkManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/net/ReplySync.h"
#include "core/net/ResponseData.h"
#include "core/net/SocketManager.h"
#include "core/player/PlayerManager.h"
#include "core/util/EncodeUtil.h"
#include "data/JsonUtil.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/io/HttpClient.h"
#include "ui/kit/WeakTips.h"
#include "ui/kit/login/AgainLoginAlert.h"

namespace kx {
namespace {

/// Errors for which the screen has a dialog or a message of its own.
constexpr int kLeftToTheScreen[] = {998, ResultCode::kNotEnoughDiamonds, 1065, 1091, 1092};

// With pid "7" and no body text this gives "pid=7&"; without a pid the message stands alone.
std::string formBody(std::string_view bodyText) {
    const std::string message = bodyText.empty() ? "" : "message=" + EncodeUtil::urlEncode(bodyText);
    const std::string pid = PlayerManager::sharedManager().pid();
    return pid.empty() ? message : fmt::format("pid={}&{}", pid, message);
}

}  // namespace

// 1012 is left to the screen, while 1089 and the unreadable reply's 0 are below 2000 and not
// listed, so they do show a toast.
bool showsErrorToast(int ret) {
    return ret < ResultCode::kSuccess && std::ranges::count(kLeftToTheScreen, ret) == 0;
}

NetworkManager& NetworkManager::getInstance() {
    return singleton<NetworkManager>();
}

bool NetworkManager::act(std::string_view action, std::string_view bodyText, std::string_view name,
                         ServerGroup group) const {
    if (baseUrl(group).empty()) {
        logLine("Server %d unknown", static_cast<int>(group));
        return false;
    }
    HttpRequest request;
    // The suffix is picked by the enum's value, so both must keep the same order: base "h:80" and
    // action "A" on Main give "h:80/MainServer/A".
    request.url = fmt::format("{}{}{}", baseUrl(group), urlSuffix[static_cast<size_t>(group)], action);
    request.body = formBody(bodyText);  // It may hold a password: never log it.
    request.tag = name;
    HttpClient::instance().send(std::move(request), responseHandler);
    return true;
}

void NetworkManager::responseHandler(const HttpResponse& response) {
    const std::string& name = response.tag;
    if (!response.succeeded()) {
        logLine("failed |%s| %d %s", response.error.c_str(), response.status, name.c_str());
        WeakTipEnum::showWrongWithRetCode(response.status);
        // A failed transfer is posted too, or whoever waits for the name, such as the busy
        // overlay, would wait forever.
        postNotification(name, ResponseData::create(response.status, name));
        return;
    }

    const Json::Value reply = JsonUtil::parseJson(response.body).value_or(Json::Value());
    const Json::Value& code = JsonUtil::member(reply, "ret");
    const int ret = code.isInt() ? code.asInt() : ResultCode::kUnreadableReply;
    // An expired login does not end the handling: the reply is still posted below, which releases
    // its waiters.
    if (ret == ResultCode::kLoginExpired) endSession();
    syncProcess(JsonUtil::member(reply, "sync"));
    dataHandler(ret, name, JsonUtil::member(reply, "data"));
}

void NetworkManager::dataHandler(int ret, std::string_view name, const Json::Value& data) {
    if (showsErrorToast(ret)) WeakTipEnum::showPromptWithRetCode(ret);
    postNotification(name, ResponseData::create(ret, name, data));
}

void NetworkManager::syncProcess(const Json::Value& sync) {
    const Ref<RoleProfile> role = PlayerManager::sharedManager().roleProfile;
    if (role && sync.isObject()) applySync(*role, sync);
}

void NetworkManager::endSession() {
    AgainLoginAlert::show();
    SocketManager::sharedManager().removeAllSocket();
}

}  // namespace kx
