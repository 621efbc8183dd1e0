package com.qel;

import java.lang.management.ManagementFactory;
import javax.management.ObjectName;
import nox.NativeBridge;

/** It lacks getOs on purpose. */
public class SdkHelper {
    public static String getMetaData(String key) {
        if (key == null)
            return null;
        if (key.equals("throw"))
            throw new IllegalStateException("no such 键");
        if (key.equals("launch"))
            NativeBridge.activity = new Activity();
        return key.equals("half") ? "😀".substring(1) : key.length() + ":" + key;
    }

    /** The number of global JNI references. */
    public static String getDeviceID() throws Exception {
        Object dump = ManagementFactory.getPlatformMBeanServer().invoke(
            new ObjectName("com.sun.management:type=DiagnosticCommand"), "threadPrint",
            new Object[] {new String[0]}, new String[] {String[].class.getName()});
        return dump.toString().replaceAll("(?s).*JNI global refs: (\\d+).*", "$1");
    }

    public static String getBrand() {
        return "";
    }

    public static boolean isPad() {
        return true;
    }

    public static class Intent {
        public String getStringExtra(String name) {
            return "extra " + name;
        }
    }

    public static class Activity {
        private boolean isGranted;

        public Intent getIntent() {
            return new Intent();
        }

        public int checkSelfPermission(String permission) {
            return isGranted ? 0 : -1;
        }

        public void requestPermissions(String[] permissions, int code) {
            NativeBridge.sendMessage("Sdk", "FacebookToken", String.join(",", permissions));
            isGranted = true;
        }
    }
}
