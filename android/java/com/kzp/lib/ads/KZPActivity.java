// The advertising side of the host, under the class and method names the game's bridge calls
// (a holder of static methods, not an activity of its own). No ad service is built in yet:
// interstitials and banners show nothing, and a rewarded video is a stand-in dialog. The game
// calls from its own thread; the work runs on the live activity's UI thread.
package com.kzp.lib.ads;

import org.glimmerbox.GlimmerboxActivity;
import org.glimmerbox.LiveActivity;

public final class KZPActivity {
    // Answered by the game's native library (registered when its Java bridge starts); any thread.
    // A rewarded video paid out:
    public static native void GiveRewards();

    // No rewarded video can be shown:
    public static native void RewardNotAvailable();

    // Until an ad service is chosen there is no interstitial and no banner to show.
    public static void showInterstitialAd() {
    }

    public static void showAdmobBanner() {
    }

    public static void hideAdmobBanner() {
    }

    public static void showVideoAd() {
        boolean posted = LiveActivity.post(new LiveActivity.Task() {
            @Override
            public void run(GlimmerboxActivity activity) {
                RewardedVideoStandIn.show(activity);
            }
        });
        if (!posted) {
            RewardNotAvailable();
        }
    }

    private KZPActivity() {
    }
}
