// Stands in for a rewarded video until an ad service is chosen: a dialog that grants the reward
// (the game's GiveRewards call-back) or declines it (nothing happens, as when a video is closed
// early). UI thread only.
package com.kzp.lib.ads;

import android.app.Activity;
import android.app.AlertDialog;
import android.content.DialogInterface;

import org.glimmerbox.R;

final class RewardedVideoStandIn {
    static void show(Activity activity) {
        new AlertDialog.Builder(activity)
                .setTitle(R.string.video_title)
                .setMessage(R.string.video_text)
                .setPositiveButton(R.string.video_grant, new DialogInterface.OnClickListener() {
                    @Override
                    public void onClick(DialogInterface dialog, int which) {
                        KZPActivity.GiveRewards();
                    }
                })
                .setNegativeButton(R.string.video_decline, null)
                .setCancelable(true)
                .show();
    }

    private RewardedVideoStandIn() {
    }
}
