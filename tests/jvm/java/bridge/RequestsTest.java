package bridge;

import static bridge.Phone.calls;
import static bridge.Phone.check;

import com.dunhavik.kelvoraxe.GameSurface;

/** What the game asks of Java, through a copy of the library that has Probe.cpp in it. */
public final class RequestsTest {
    private static native boolean pay();
    private static native boolean getNewIm();
    private static native boolean startIM();
    private static native boolean deviceIdIs(String id);
    private static native boolean sealsAndUnseals();
    private static native boolean playsVideoToItsEnd();

    public static void main(String[] arguments) throws Exception {
        try (Phone phone = new Phone("kelvoraxe-probed")) {
            GameSurface.configure(arguments[0], phone.data.toString(), "");
            phone.createSurface();

            check(!startIM(), "a missing method to fail, and no more");
            check(pay() && calls.remove("pay|order|goods|number|price|amount|server||钻石|💎"), "nine texts in order");
            check(getNewIm(), "Java's boolean");
            check(deviceIdIs("device-42"), "Java's text");
            check(sealsAndUnseals(), "a secret to come back from its seal");
            check(playsVideoToItsEnd() && calls.remove("playVideo mh.mp4"), "the video and its end");
        }
    }
}
