package bridge;

import com.dunhavik.kelvoraxe.GameSurface;
import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;
import java.util.function.BooleanSupplier;

/** What the tests share: a surface, a data folder, the frame loop and a record of what the library asked. */
public final class Phone implements AutoCloseable {
    public static final List<String> calls = new ArrayList<>();
    private static final int WIDTH = 568, HEIGHT = 320;

    final Path data = Files.createTempDirectory("kelvoraxe-");

    Phone(String library) throws IOException {
        System.loadLibrary("offscreen-surface");
        System.loadLibrary(library);
    }

    private static native void makeContext(int width, int height);

    /** The first starts the game; a later one is what follows the loss of the context. */
    void createSurface() {
        makeContext(WIDTH, HEIGHT);
        GameSurface.created(WIDTH, HEIGHT);
    }

    void tap() {
        GameSurface.touch(GameSurface.FINGER_DOWN, 0, WIDTH / 2f, HEIGHT / 2f);
        GameSurface.touch(GameSurface.FINGER_UP, 0, WIDTH / 2f, HEIGHT / 2f);
    }

    void runUntil(String what, BooleanSupplier done) throws InterruptedException {
        long deadline = System.currentTimeMillis() + 120_000;
        while (!done.getAsBoolean()) {
            check(GameSurface.frame(0.1f) && System.currentTimeMillis() < deadline, what);
            Thread.sleep(2);
        }
    }

    static void check(boolean holds, String what) {
        if (!holds) throw new AssertionError("expected " + what + "; the calls were " + calls);
    }

    @Override
    public void close() throws IOException {
        try (var paths = Files.walk(data)) {
            paths.sorted(Comparator.reverseOrder()).map(Path::toFile).forEach(File::delete);
        }
    }
}
