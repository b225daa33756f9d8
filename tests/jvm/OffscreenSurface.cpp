// The GL context that a phone would give the Java shell.
#include <jni.h>

#include "desktop/Window.h"

extern "C" JNIEXPORT void Java_bridge_Phone_makeContext(JNIEnv*, jclass, jint width, jint height) {
    static desktop::Window* window = nullptr;
    if (window) return window->replaceContext();
    window = new desktop::Window({width, height});
}
