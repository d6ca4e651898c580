// Compile-only stand-in for SDL's own activity: just the members the host's activity builds on, so
// that the host compiles here without SDL's Java sources. It is never dexed: an APK that runs
// carries SDL's real class, from the same SDL release as the native library.
package org.libsdl.app;

import android.app.Activity;
import android.os.Bundle;

public class SDLActivity extends Activity {
    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);
    }

    @Override
    protected void onDestroy() {
        super.onDestroy();
    }
}
