// A small text button over the game's view, pinned to one bottom corner: the privacy-policy
// element and the more-games button. Made on first show; UI thread only.
package org.glimmerbox;

import android.app.Activity;
import android.graphics.Color;
import android.view.Gravity;
import android.view.View;
import android.widget.FrameLayout;
import android.widget.TextView;

final class OverlayButton {
    private static final int TEXT_SIZE_SP = 14;
    private static final int PADDING_PX = 24;

    private final int text;
    private final int corner;
    private final View.OnClickListener onClick;
    private TextView view;

    // corner: Gravity.LEFT or Gravity.RIGHT, at the bottom.
    OverlayButton(int text, int corner, View.OnClickListener onClick) {
        this.text = text;
        this.corner = corner;
        this.onClick = onClick;
    }

    void show(Activity activity) {
        if (view == null) {
            view = new TextView(activity);
            view.setText(text);
            view.setTextSize(TEXT_SIZE_SP);
            view.setTextColor(Color.WHITE);
            view.setShadowLayer(3, 0, 0, Color.BLACK);
            view.setPadding(PADDING_PX, PADDING_PX, PADDING_PX, PADDING_PX);
            view.setOnClickListener(onClick);
            activity.addContentView(view, new FrameLayout.LayoutParams(FrameLayout.LayoutParams.WRAP_CONTENT,
                    FrameLayout.LayoutParams.WRAP_CONTENT, Gravity.BOTTOM | corner));
        }
        view.setVisibility(View.VISIBLE);
    }

    void hide() {
        if (view != null) {
            view.setVisibility(View.GONE);
        }
    }
}
