// BrokenHost: a host class whose static initialiser throws, so its methods can never be called.
package org.glimmerbox.jnitest;

public final class BrokenHost {
    static {
        if (true) {
            throw new IllegalStateException("cannot start");
        }
    }

    public static void ping() {
    }

    private BrokenHost() {
    }
}
