package bridge;

import static bridge.Phone.calls;
import static bridge.Phone.check;
import static java.nio.charset.StandardCharsets.UTF_8;

import com.dunhavik.kelvoraxe.GameSurface;
import com.qelt.game.sdk.JniHelper;
import com.sun.net.httpserver.HttpServer;
import java.io.IOException;
import java.net.InetSocketAddress;
import java.net.URLDecoder;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;

/** Drives the library that ships from its load to "LoginUser". */
public final class LaunchTest {
    private static final Map<String, String> bodies = new ConcurrentHashMap<>();

    public static void main(String[] arguments) throws Exception {
        HttpServer server = startServer();
        try (Phone phone = new Phone("kelvoraxe")) {
            String host = "127.0.0.1:" + server.getAddress().getPort();
            pointConfigurationAt(host, Path.of(arguments[0]), phone.data);
            GameSurface.configure(arguments[0], phone.data.toString(), "http://" + host);
            play(phone);
        } finally {
            server.stop(0);
        }
    }

    private static void play(Phone phone) throws InterruptedException {
        GameSurface.background();  // There is no game yet to pause.
        phone.createSurface();
        phone.runUntil("the update question", () -> calls.remove("apkUpdateVersion"));
        JniHelper.onAppUpdateVersion("{\"code\":\"1\"}");
        phone.runUntil("the cover", () -> {
            phone.tap();
            return calls.remove("login");
        });
        check("message={\"plat\":\"vamel\"}\n".equals(bodies.get("/PubServer/GetResource")), "a plain body: " + bodies);

        GameSurface.background();
        phone.createSurface();
        GameSurface.foreground();
        check(calls.equals(List.of("pauseVideo", "resumeVideo")), "the video to pause and resume");

        JniHelper.onLogin(null);
        JniHelper.onPay("{\"code\":\"1\"}");
        JniHelper.onLogin("{\"code\":\"0\",\"account\":\"灯🏮\"}");
        phone.runUntil("LoginUser", () -> bodies.containsKey("/PubServer/LoginUser"));
        String login = URLDecoder.decode(bodies.get("/PubServer/LoginUser"), UTF_8);
        check(login.contains("\"loginObj\":{\"account\":\"灯🏮\",\"code\":\"0\"}"), "the SDK's answer in " + login);

        JniHelper.onAppUpdateVersion("{\"code\":\"3\"}");
        check(!GameSurface.frame(0), "the game to end");
    }

    /** Names itself as the update server, finds nothing else, and keeps the first body sent to each path. */
    private static HttpServer startServer() throws IOException {
        HttpServer server = HttpServer.create(new InetSocketAddress("127.0.0.1", 0), 0);
        byte[] ownUrl = ("http://127.0.0.1:" + server.getAddress().getPort()).getBytes(UTF_8);
        server.createContext("/", exchange -> {
            String path = exchange.getRequestURI().getPath();
            bodies.putIfAbsent(path, new String(exchange.getRequestBody().readAllBytes(), UTF_8));
            exchange.sendResponseHeaders(path.endsWith("/GetResource") ? 200 : 404, ownUrl.length);
            exchange.getResponseBody().write(ownUrl);
            exchange.close();
        });
        server.start();
        return server;
    }

    /** A file in the data folder shadows the pack's, as an updated one does. */
    private static void pointConfigurationAt(String host, Path pack, Path data) throws IOException {
        String file = "desc/configuration.json";
        Files.createDirectories(data.resolve(file).getParent());
        Files.writeString(data.resolve(file), Files.readString(pack.resolve(file)).replace("127.0.0.1:8282", host));
    }
}
