package com.dunhavik.kelvoraxe;

/** On a phone, the activity. */
public final class kelvoraxe {
    public static String getIMEI() {
        return "device-42";
    }
}
