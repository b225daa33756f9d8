package com.qelt.game.sdk;

import bridge.Phone;

/** The publisher's SDK. It lacks startIM, on purpose: the game must survive a missing method. */
public final class JniHelper {
    public static native void onAppUpdateVersion(String json);
    public static native void onLogin(String json);
    public static native void onPay(String json);

    public static void apkUpdateVersion() {
        Phone.calls.add("apkUpdateVersion");
    }

    public static void login() {
        Phone.calls.add("login");
    }

    public static void pay(String orderId, String gameGoodsId, String goodsNum, String goodsPrice, String goodsAmount,
            String serverId, String extra, String goodsDesc, String goodsName) {
        Phone.calls.add(String.join("|", "pay", orderId, gameGoodsId, goodsNum, goodsPrice, goodsAmount, serverId,
                extra, goodsDesc, goodsName));
    }

    public static boolean getNewIm() {
        return true;
    }
}
