// HostStandIn: the host's Java side as the bridge tests see it; each call is recorded in static
// fields that the tests read back.
package org.glimmerbox.jnitest;

import java.nio.charset.StandardCharsets;

public final class HostStandIn {
    public static int plainCalls = 0;
    public static String lastText = null;
    public static byte[] lastTextUtf8 = null;
    public static String lastThread = null;

    // Answered by C++ (registered by the test with RegisterNatives).
    public static native void reportToNative(String text);

    public static void ping() {
        plainCalls++;
        lastThread = Thread.currentThread().getName();
    }

    public static void take(String text) {
        lastText = text;
        lastTextUtf8 = text.getBytes(StandardCharsets.UTF_8);
    }

    public static void fail() {
        throw new IllegalStateException("the host failed");
    }

    public static void echoToNative(String text) {
        reportToNative("echo:" + text);
    }

    private HostStandIn() {
    }
}
