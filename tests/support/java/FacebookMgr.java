package com.qel;

import nox.NativeBridge;

/** Answers from threads of its own. */
public class FacebookMgr {
    public static void FacebookInit() {}

    public static void FacebookLogin() {
        new Thread(() -> {
            NativeBridge.sendMessage("Nobody", "FacebookToken", "secret");
            NativeBridge.sendMessage("Sdk", "nothing", "secret");
            NativeBridge.sendMessage("Sdk", "onLowMemory", null);
            NativeBridge.sendMessage("Sdk", "FacebookToken", "secret 😀\0')\nos.exit(3)--");
        }).start();
    }

    /** Never stops, so that it is still sending when the game ends. */
    public static void doShare(String json) {
        new Thread(() -> {
            while (true) {
                NativeBridge.sendMessage("Sdk", "evalString", json);
                Thread.yield();
            }
        }).start();
    }
}
