// AppEntry: Java code of the app's own class loader calling into native code, as SDL's activity
// does when it starts the game's main; native code called from here looks classes up in that
// loader.
package org.glimmerbox.hosttest;

public final class AppEntry {
    // Answered by the test (registered with RegisterNatives).
    private static native void enterNative();

    public static void enter() {
        enterNative();
    }

    private AppEntry() {
    }
}
