/*
 * Turns each request of the shell into one static Java call, given by class, method and JNI
 * signature. For an update check, a login or a payment the result only says whether the call went
 * through; the outcome comes separately, as JSON, through jni/Exports.cpp.
 */
#include "jni/JavaShell.h"

#include "jni/Java.h"

namespace kx {
namespace {

// FindClass wants slashes instead of dots. These names are matched only at run time, so renaming a
// Java class breaks the calls, not the build.
constexpr const char* kSdk = "com/qelt/game/sdk/JniHelper";
constexpr const char* kActivity = "com/dunhavik/kelvoraxe/kelvoraxe";
constexpr const char* kVideo = "com/dunhavik/kelvoraxe/PlayVideo";
constexpr const char* kVault = "com/dunhavik/kelvoraxe/KeyVault";

constexpr const char* kTextToText = "(Ljava/lang/String;)Ljava/lang/String;";
constexpr const char* kNineTexts =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
    "Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

}  // namespace

bool JavaShell::checkForUpdate() {
    return Java::call({kSdk, "apkUpdateVersion", "()V"});
}

bool JavaShell::login() {
    return Java::call({kSdk, "login", "()V"});
}

bool JavaShell::pay(const PaymentOrder& order) {
    // All nine are strings, so neither the compiler nor JNI would notice two that changed places:
    // the order must match Java's parameters.
    return Java::call({kSdk, "pay", kNineTexts},
                      {order.orderId, order.gameGoodsId, order.goodsNum, order.goodsPrice, order.goodsAmount,
                       order.serverId, order.extra, order.goodsDesc, order.goodsName});
}

std::optional<bool> JavaShell::hasSupportMessage() {
    // Nothing means that Java could not be asked, which differs from false.
    return Java::callForFlag({kSdk, "getNewIm", "()Z"});
}

bool JavaShell::openSupport() {
    return Java::call({kSdk, "startIM", "()V"});
}

std::optional<std::string> JavaShell::deviceId() {
    return Java::callForText({kActivity, "getIMEI", "()Ljava/lang/String;"});
}

void JavaShell::playVideo(const std::string& file) {
    Java::call({kVideo, "playVideo", "(Ljava/lang/String;)V"}, {file});
}

void JavaShell::pauseVideo() {
    Java::call({kVideo, "pauseVideo", "()V"});
}

void JavaShell::resumeVideo() {
    Java::call({kVideo, "resumeVideo", "()V"});
}

std::optional<std::string> JavaShell::seal(std::string_view secret) {
    // A failure gives nothing rather than an empty text, so the caller can tell the two apart.
    return Java::callForText({kVault, "seal", kTextToText}, {secret});
}

std::optional<std::string> JavaShell::unseal(std::string_view sealed) {
    return Java::callForText({kVault, "unseal", kTextToText}, {sealed});
}

}  // namespace kx
