package com.dunhavik.kelvoraxe;

import bridge.Phone;

/** Pausing throws, on purpose: the game must survive that. */
public final class PlayVideo {
    public static native void videoFinish();

    public static void playVideo(String file) {
        Phone.calls.add("playVideo " + file);
        videoFinish();
    }

    public static void pauseVideo() {
        Phone.calls.add("pauseVideo");
        throw new IllegalStateException("no video is playing");
    }

    public static void resumeVideo() {
        Phone.calls.add("resumeVideo");
    }
}
