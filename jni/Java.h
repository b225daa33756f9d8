// Calling static Java methods, and passing texts both ways.
#pragma once

#include <jni.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace kx::Java {

void setVm(JavaVM* vm);

/// Standard UTF-8, where JNI's own conversion would spell an emoji in a form that no server reads. Null is empty.
std::string toUtf8(JNIEnv* env, jstring text);

/// Its parameters are all strings.
struct Method {
    const char* className;
    const char* name;
    const char* signature;
};
using Arguments = std::initializer_list<std::string_view>;

/// Each gives false or nothing when the method is missing or throws; that is logged, and no exception stays pending.
/// For threads that Java started.
bool call(const Method& method, Arguments arguments = {});
std::optional<bool> callForFlag(const Method& method, Arguments arguments = {});
/// Nothing for null, too.
std::optional<std::string> callForText(const Method& method, Arguments arguments = {});

}  // namespace kx::Java
