// Everything that Java calls; docs/shell.md gives the declarations. All but JNI_OnLoad belong to the GL thread.
#include "engine/base/Singleton.h"
#include "engine/base/VisualRandom.h"
#include "engine/base/WallClock.h"
#include "engine/shell/Runtime.h"
#include "jni/Java.h"
#include "jni/JavaShell.h"

namespace {

using namespace kx;

/// A phone reports pauses, sizes and SDK answers whenever it likes, also before there is a surface to start on.
template <class Event, class... Arguments>
void whenStarted(Event event, Arguments... arguments) {
    // An early event is dropped, not queued. Arguments are taken by value, so a text made for the
    // call lives until the event returns.
    if (Runtime::isStarted()) event(arguments...);
}

void deliver(void (Application::*receiver)(const std::string&), JNIEnv* env, jstring json) {
    // The text is converted inside the lambda, so an answer that comes before the start costs no
    // JNI work. The JSON goes on unparsed.
    whenStarted([&] { (Runtime::application().*receiver)(Java::toUtf8(env, json)); });
}

/// Java passes an enumerator by its number.
template <class Enum>
bool isAtMost(jint number, Enum last) {
    // A jint has a sign, so both ends are checked: were `last` number 3, then 0 to 3 would pass,
    // while -1 and 4 would not.
    return number >= 0 && number <= static_cast<jint>(last);
}

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    // Calls from C++ to Java find their JNIEnv through this pointer, so it is stored while the
    // library loads, before any other export can run.
    Java::setVm(vm);
    return JNI_VERSION_1_4;
}

// --- The surface.

JNIEXPORT void Java_com_dunhavik_kelvoraxe_GameSurface_configure(JNIEnv* env, jclass, jstring pack, jstring data,
                                                                 jstring resourceUrl) {
    // This only stores the options. created() hands them to the runtime at its first start, so
    // Java has to call configure before that.
    singleton<LaunchOptions>() = {Java::toUtf8(env, pack), Java::toUtf8(env, data), Java::toUtf8(env, resourceUrl)};
}

JNIEXPORT void Java_com_dunhavik_kelvoraxe_GameSurface_created(JNIEnv*, jclass, jint width, jint height) {
    // A surface that comes while the game runs brings a new GL context, not a new game. The size
    // given here is used only for a start.
    if (Runtime::isStarted()) return Runtime::contextRestored();
    // Or every launch would show the same loading picture and tip.
    VisualRandom::seed(static_cast<uint32_t>(WallClock::milliseconds()));
    Runtime::start(singleton<JavaShell>(), createApplication(), singleton<LaunchOptions>(), {width, height});
}

JNIEXPORT void Java_com_dunhavik_kelvoraxe_GameSurface_resized(JNIEnv*, jclass, jint width, jint height) {
    // `Size` is spelled out because a template cannot deduce a type from bare braces.
    whenStarted(&Runtime::resize, Size{width, height});
}

JNIEXPORT jboolean Java_com_dunhavik_kelvoraxe_GameSurface_frame(JNIEnv*, jclass, jfloat elapsedSeconds) {
    whenStarted(&Runtime::frame, elapsedSeconds, Painting::Full);
    // Asked after the frame, so a game that ends during it is stopped in the same call. False
    // tells Java that it has ended.
    if (!Runtime::hasEnded()) return JNI_TRUE;
    Runtime::stop();
    return JNI_FALSE;
}

JNIEXPORT void Java_com_dunhavik_kelvoraxe_GameSurface_touch(JNIEnv*, jclass, jint change, jint finger, jfloat x,
                                                             jfloat y) {
    // Checked before the cast below: a number outside the enumeration would otherwise reach the
    // runtime as a change that has no name.
    if (!isAtMost(change, Runtime::Finger::Cancelled)) return;
    whenStarted(&Runtime::touch, static_cast<Runtime::Finger>(change), finger, Vec2{x, y});
}

JNIEXPORT void Java_com_dunhavik_kelvoraxe_GameSurface_key(JNIEnv*, jclass, jint key) {
    if (isAtMost(key, Runtime::Key::Enter)) whenStarted(&Runtime::key, static_cast<Runtime::Key>(key));
}

JNIEXPORT void Java_com_dunhavik_kelvoraxe_GameSurface_text(JNIEnv* env, jclass, jstring typed) {
    // Unlike in deliver(), the text is converted before whenStarted looks, and is thrown away if
    // the game has not started.
    whenStarted(&Runtime::text, Java::toUtf8(env, typed));
}

JNIEXPORT void Java_com_dunhavik_kelvoraxe_GameSurface_composing(JNIEnv* env, jclass, jstring unfinished) {
    whenStarted(&Runtime::composition, Java::toUtf8(env, unfinished));
}

JNIEXPORT jboolean Java_com_dunhavik_kelvoraxe_GameSurface_wantsKeyboard(JNIEnv*, jclass) {
    // True as long as some field is being edited, so Java learns of a change by asking again.
    return Runtime::editedField().has_value();
}

JNIEXPORT void Java_com_dunhavik_kelvoraxe_GameSurface_background(JNIEnv*, jclass) {
    whenStarted(&Runtime::enterBackground);
}

JNIEXPORT void Java_com_dunhavik_kelvoraxe_GameSurface_foreground(JNIEnv*, jclass) {
    whenStarted(&Runtime::enterForeground);
}

// --- The SDK's answers and the end of a video.

JNIEXPORT void Java_com_qelt_game_sdk_JniHelper_onAppUpdateVersion(JNIEnv* env, jclass, jstring json) {
    deliver(&Application::onUpdateAnswer, env, json);
}

JNIEXPORT void Java_com_qelt_game_sdk_JniHelper_onLogin(JNIEnv* env, jclass, jstring json) {
    deliver(&Application::onLoginAnswer, env, json);
}

JNIEXPORT void Java_com_qelt_game_sdk_JniHelper_onPay(JNIEnv* env, jclass, jstring json) {
    deliver(&Application::onPaymentAnswer, env, json);
}

JNIEXPORT void Java_com_dunhavik_kelvoraxe_PlayVideo_videoFinish(JNIEnv*, jclass) {
    // It carries no JSON, so it goes around deliver() but keeps the same check for the start.
    whenStarted([] { Runtime::application().onVideoFinished(); });
}

}  // extern "C"
