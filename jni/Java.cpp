/*
 * Calls static Java methods by name and passes texts across as UTF-8 bytes. Each call goes through
 * callWith, which finds the thread's JNIEnv, looks up class and method, converts the arguments and
 * clears any exception; the public callers differ in the JNI function they hand it and in what
 * they make of the result. setVm must come first.
 */
#include "jni/Java.h"

#include <vector>

#include "engine/base/Log.h"

namespace kx::Java {
namespace {

// The VM is shared by the whole process and may be kept. A JNIEnv belongs to one thread, so
// callWith asks for it anew each time.
JavaVM* theVm = nullptr;

/// Frees the local references made while it lives: one frame of the game may call Java many times.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env) : env_(env), pushed_(env->PushLocalFrame(kCapacity) == JNI_OK) {}
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame() {
        // Null carries no reference out of the frame, so whatever Java returned must be converted
        // before this runs.
        if (pushed_) env_->PopLocalFrame(nullptr);
    }

private:
    // toJava leaves four references for each argument. A call with nine texts thus needs 9 * 4 + 1
    // for the class = 37.
    static constexpr int kCapacity = 64;

    JNIEnv* env_;
    bool pushed_;
};

/// Whether there was one.
bool clearException(JNIEnv* env) {
    const bool pending = env->ExceptionCheck();
    // Clearing is harmless when nothing is pending, while most JNI functions must not be called as
    // long as something is.
    env->ExceptionClear();
    return pending;
}

/// Null when Java is out of memory.
jobject toJava(JNIEnv* env, std::string_view text) {
    const auto length = static_cast<jsize>(text.size());
    jbyteArray bytes = env->NewByteArray(length);
    if (clearException(env)) return nullptr;
    env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    jclass string = env->FindClass("java/lang/String");
    // The bytes go through String's own constructor because NewStringUTF expects modified UTF-8
    // and a closing zero, which a string_view need not have.
    jobject result = env->NewObject(string, env->GetMethodID(string, "<init>", "([BLjava/lang/String;)V"), bytes,
                                    env->NewStringUTF("UTF-8"));
    return clearException(env) ? nullptr : result;
}

/// Looks the method up and lets `invoke(env, class, method, arguments)` call it.
template <class Invoke>
bool callWith(const Method& method, Arguments arguments, Invoke invoke) {
    const auto fail = [&method](const char* why) {
        logLine("Java's %s.%s %s", method.className, method.name, why);
        return false;
    };
    JNIEnv* env = nullptr;
    // GetEnv fails on a thread that is not attached to the VM, and nothing here attaches one.
    if (!theVm || theVm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) != JNI_OK) {
        return fail("cannot be called from this thread");
    }

    const LocalFrame frame(env);
    jclass owner = env->FindClass(method.className);
    jmethodID id = owner ? env->GetStaticMethodID(owner, method.name, method.signature) : nullptr;
    // clearException stands first so that it runs even when the id is null: a failed lookup leaves
    // an error pending.
    if (clearException(env) || !id) return fail("is missing");

    std::vector<jvalue> values;
    // The signature decides how many values JNI reads, so there must be one for each parameter, in
    // the same order.
    for (const std::string_view argument : arguments) values.push_back({.l = toJava(env, argument)});
    invoke(env, owner, id, values.data());
    return !clearException(env) || fail("has thrown");
}

}  // namespace

void setVm(JavaVM* vm) {
    theVm = vm;
}

std::string toUtf8(JNIEnv* env, jstring text) {
    if (!text) return {};
    const LocalFrame frame(env);
    // An emoji outside the basic plane comes out as four bytes here; GetStringUTFChars would give
    // six.
    jmethodID getBytes = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    auto* bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, env->NewStringUTF("UTF-8")));
    if (clearException(env)) return {};

    const jsize length = env->GetArrayLength(bytes);
    std::string result(static_cast<size_t>(length), '\0');
    env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(result.data()));
    return result;
}

bool call(const Method& method, Arguments arguments) {
    return callWith(method, arguments, [](JNIEnv* env, auto... target) { env->CallStaticVoidMethodA(target...); });
}

std::optional<bool> callForFlag(const Method& method, Arguments arguments) {
    bool flag = false;
    // The flag may be set even if Java throws, but then callWith gives false and the value is not
    // used.
    const auto invoke = [&flag](JNIEnv* env, auto... target) { flag = env->CallStaticBooleanMethodA(target...); };
    return callWith(method, arguments, invoke) ? std::optional(flag) : std::nullopt;
}

std::optional<std::string> callForText(const Method& method, Arguments arguments) {
    std::optional<std::string> text;
    callWith(method, arguments, [&text](JNIEnv* env, auto... target) {
        jobject result = env->CallStaticObjectMethodA(target...);
        // Converted here, while the frame still holds the result. After an exception toUtf8 must
        // not run, and callWith needs to find it pending to log it.
        if (!env->ExceptionCheck() && result) text = toUtf8(env, static_cast<jstring>(result));
    });
    return text;
}

}  // namespace kx::Java
