// The one activity on screen, for the static host calls that the game makes from its own thread:
// each call posts its work to that activity's UI thread. With none live (before onCreate, after
// onDestroy, or in a plain JVM) the work is dropped without touching any Android API.
package org.glimmerbox;

public final class LiveActivity {
    // Work to do on the live activity's UI thread.
    public interface Task {
        void run(GlimmerboxActivity activity);
    }

    private static volatile GlimmerboxActivity current;

    // Both on the UI thread, from onCreate and onDestroy.
    static void set(GlimmerboxActivity activity) {
        current = activity;
    }

    static void clear(GlimmerboxActivity activity) {
        if (current == activity) {
            current = null;
        }
    }

    // Posts the task to the live activity; false when there is none. The task is skipped if the
    // activity is finishing by the time it would run.
    public static boolean post(final Task task) {
        final GlimmerboxActivity activity = current;
        if (activity == null) {
            return false;
        }
        activity.runOnUiThread(new Runnable() {
            @Override
            public void run() {
                if (!activity.isFinishing() && !activity.isDestroyed()) {
                    task.run(activity);
                }
            }
        });
        return true;
    }

    private LiveActivity() {
    }
}
