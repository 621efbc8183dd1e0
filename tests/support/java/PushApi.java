package com.ravel;

import nox.NativeBridge;

public class PushApi {
    public static void logEvent(String name, String arg) {
        NativeBridge.sendMessage("Sdk", "FacebookToken", name + "=" + arg);
    }
}
