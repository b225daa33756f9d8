// Lets Java make the requests that only screens deep in the game make.
#include "core/app/PlatformSDK.h"
#include "core/app/PlayVideo.h"
#include "engine/base/Notifications.h"
#include "jni/Java.h"

using namespace kx;

extern "C" {

JNIEXPORT jboolean Java_bridge_RequestsTest_pay(JNIEnv*, jclass) {
    return PlatformSDK::pay({.orderId = "order",
                             .gameGoodsId = "goods",
                             .goodsNum = "number",
                             .goodsPrice = "price",
                             .goodsAmount = "amount",
                             .serverId = "server",
                             .extra = "",
                             .goodsDesc = "钻石",
                             .goodsName = "💎"});
}

JNIEXPORT jboolean Java_bridge_RequestsTest_getNewIm(JNIEnv*, jclass) {
    return PlatformSDK::getNewIm();
}

JNIEXPORT jboolean Java_bridge_RequestsTest_startIM(JNIEnv*, jclass) {
    return PlatformSDK::startIM();
}

// Converts the Java string to UTF-8 first, so the two ids are compared as the same kind of text.
JNIEXPORT jboolean Java_bridge_RequestsTest_deviceIdIs(JNIEnv* env, jclass, jstring id) {
    return PlatformSDK::getDeviceId() == Java::toUtf8(env, id);
}

JNIEXPORT jboolean Java_bridge_RequestsTest_sealsAndUnseals(JNIEnv*, jclass) {
    Shell& shell = Shell::current();
    // A failed seal falls back to the plain text, which the first comparison below then turns into
    // a failure.
    const std::string sealed = shell.seal("secret").value_or("secret");
    // The sealed text must differ from the plain one, open to it again, and a string that `seal`
    // did not make must be refused.
    return sealed != "secret" && shell.unseal(sealed) == "secret" && !shell.unseal("altered");
}

/// This shell's video ends before `playVideo` returns.
JNIEXPORT jboolean Java_bridge_RequestsTest_playsVideoToItsEnd(JNIEnv*, jclass) {
    // Declared before `observers`, so the flag that the lambda refers to outlives them.
    bool finished = false;
    Observers observers;
    // Must come before the video starts: an observer added after `initVideo` would miss a notice
    // posted during that call.
    observers.add("playVideoFinish", [&finished] { finished = true; });
    PlayVideo::shareInstance().initVideo("mh.mp4");
    return finished;
}

}  // extern "C"
