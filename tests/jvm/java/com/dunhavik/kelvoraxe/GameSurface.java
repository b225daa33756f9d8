package com.dunhavik.kelvoraxe;

/** The library's entry points for whatever owns the GL context. */
public final class GameSurface {
    public static final int FINGER_DOWN = 0, FINGER_MOVED = 1, FINGER_UP = 2, FINGER_CANCELLED = 3;
    public static final int KEY_BACK = 0, KEY_BACKSPACE = 1, KEY_ENTER = 2;

    public static native void configure(String packFolder, String dataFolder, String resourceUrl);
    public static native void created(int width, int height);
    public static native void resized(int width, int height);
    public static native boolean frame(float elapsedSeconds);
    public static native void touch(int change, int finger, float x, float y);
    public static native void key(int key);
    public static native void text(String typed);
    public static native void composing(String unfinished);
    public static native boolean wantsKeyboard();
    public static native void background();
    public static native void foreground();
}
