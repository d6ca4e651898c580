// The app's activity: SDL's activity (surface, input, the game's thread) plus what the game asks
// of its host through static methods: the exit dialog, the privacy policy element, more games and
// the promotion, sharing a screenshot and copying it into the gallery. The game calls them from
// its own thread; each posts its work to the UI thread of the one live activity and does nothing
// when none is live.
package org.glimmerbox;

import android.Manifest;
import android.app.AlertDialog;
import android.content.ActivityNotFoundException;
import android.content.ClipData;
import android.content.ContentResolver;
import android.content.DialogInterface;
import android.content.Intent;
import android.content.pm.PackageManager;
import android.net.Uri;
import android.os.Bundle;
import android.provider.MediaStore;
import android.util.Log;
import android.view.Gravity;
import android.view.View;
import android.widget.Toast;

import java.io.File;
import java.io.FileNotFoundException;

import org.libsdl.app.SDLActivity;

public class GlimmerboxActivity extends SDLActivity {
    private static final String TAG = "glimmerbox";
    private static final int GALLERY_PERMISSION_REQUEST = 1;

    // What the game asked for, carried to the UI thread.
    private enum Request {
        SHOW_PRIVACY_POLICY, HIDE_PRIVACY_POLICY, SHOW_MORE_APP_BUTTON, HIDE_MORE_APP_BUTTON, SHOW_EXIT_DIALOG,
        SHOW_MORE_APPS, SHOW_PROMOTION, HIDE_PROMOTION, ADD_TO_GALLERY, SHARE
    }

    private final OverlayButton privacyButton = new OverlayButton(R.string.privacy_button, Gravity.LEFT,
            new View.OnClickListener() {
                @Override
                public void onClick(View view) {
                    showPrivacyText();
                }
            });
    private final OverlayButton moreAppsButton = new OverlayButton(R.string.more_apps_button, Gravity.RIGHT,
            new View.OnClickListener() {
                @Override
                public void onClick(View view) {
                    openMoreApps();
                }
            });
    private AlertDialog promotion;
    // A picture waiting for the storage permission.
    private String galleryPath;

    public static void showPrivacyPolicy() {
        post(Request.SHOW_PRIVACY_POLICY, null);
    }

    public static void hidePrivacyPolicy() {
        post(Request.HIDE_PRIVACY_POLICY, null);
    }

    public static void showMoreAppBtn() {
        post(Request.SHOW_MORE_APP_BUTTON, null);
    }

    public static void hideMoreAppBtn() {
        post(Request.HIDE_MORE_APP_BUTTON, null);
    }

    // Asks whether to leave; leaving finishes the activity (the game never ends itself).
    public static void showExitDialog() {
        post(Request.SHOW_EXIT_DIALOG, null);
    }

    public static void showMoreApps() {
        post(Request.SHOW_MORE_APPS, null);
    }

    // The game's own advertisement: the promotion of our other games.
    public static void showCustomAds() {
        post(Request.SHOW_PROMOTION, null);
    }

    public static void showPromotionDialog() {
        post(Request.SHOW_PROMOTION, null);
    }

    public static void hidePromotionDialog() {
        post(Request.HIDE_PROMOTION, null);
    }

    // path: a screenshot the game saved in the app's files folder.
    public static void addImageToGallery(String path) {
        post(Request.ADD_TO_GALLERY, path);
    }

    // path: a screenshot the game saved in the app's files folder.
    public static void shareImage(String path) {
        post(Request.SHARE, path);
    }

    private static void post(final Request request, final String path) {
        LiveActivity.post(new LiveActivity.Task() {
            @Override
            public void run(GlimmerboxActivity activity) {
                activity.answer(request, path);
            }
        });
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);
        LiveActivity.set(this);
    }

    @Override
    protected void onDestroy() {
        LiveActivity.clear(this);
        hidePromotion();
        super.onDestroy();
    }

    @Override
    public void onRequestPermissionsResult(int requestCode, String[] permissions, int[] grantResults) {
        super.onRequestPermissionsResult(requestCode, permissions, grantResults);
        if (requestCode != GALLERY_PERMISSION_REQUEST || galleryPath == null) {
            return;
        }
        String path = galleryPath;
        galleryPath = null;
        if (grantResults.length > 0 && grantResults[0] == PackageManager.PERMISSION_GRANTED) {
            copyToGallery(path);
        } else {
            Log.i(TAG, "gallery: no permission to write the picture");
        }
    }

    // UI thread.
    private void answer(Request request, String path) {
        switch (request) {
            case SHOW_PRIVACY_POLICY: privacyButton.show(this); break;
            case HIDE_PRIVACY_POLICY: privacyButton.hide(); break;
            case SHOW_MORE_APP_BUTTON: moreAppsButton.show(this); break;
            case HIDE_MORE_APP_BUTTON: moreAppsButton.hide(); break;
            case SHOW_EXIT_DIALOG: showExitQuestion(); break;
            case SHOW_MORE_APPS: openMoreApps(); break;
            case SHOW_PROMOTION: showPromotion(); break;
            case HIDE_PROMOTION: hidePromotion(); break;
            case ADD_TO_GALLERY: addToGallery(path); break;
            case SHARE: share(path); break;
        }
    }

    private void showExitQuestion() {
        new AlertDialog.Builder(this)
                .setMessage(R.string.exit_question)
                .setPositiveButton(R.string.exit_yes, new DialogInterface.OnClickListener() {
                    @Override
                    public void onClick(DialogInterface dialog, int which) {
                        finish();
                    }
                })
                .setNegativeButton(R.string.exit_no, null)
                .show();
    }

    private void showPrivacyText() {
        new AlertDialog.Builder(this)
                .setTitle(R.string.privacy_title)
                .setMessage(R.string.privacy_text)
                .setPositiveButton(R.string.close, null)
                .show();
    }

    private void openMoreApps() {
        try {
            startActivity(new Intent(Intent.ACTION_VIEW, Uri.parse(getString(R.string.more_apps_url))));
        } catch (ActivityNotFoundException e) {
            Log.w(TAG, "more apps: no app can open the store page");
        }
    }

    private void showPromotion() {
        if (promotion != null && promotion.isShowing()) {
            return;
        }
        promotion = new AlertDialog.Builder(this)
                .setTitle(R.string.promotion_title)
                .setMessage(R.string.promotion_text)
                .setPositiveButton(R.string.promotion_open, new DialogInterface.OnClickListener() {
                    @Override
                    public void onClick(DialogInterface dialog, int which) {
                        openMoreApps();
                    }
                })
                .setNegativeButton(R.string.promotion_later, null)
                .show();
    }

    private void hidePromotion() {
        if (promotion != null) {
            promotion.dismiss();
            promotion = null;
        }
    }

    private void share(String path) {
        File picture = GamePictures.atPath(getFilesDir(), path);
        if (picture == null || !picture.isFile()) {
            Log.w(TAG, "share: not one of the game's pictures: " + path);
            return;
        }
        Uri address = SharedPictureProvider.addressOf(picture);
        Intent send = new Intent(Intent.ACTION_SEND);
        send.setType("image/png");
        send.putExtra(Intent.EXTRA_STREAM, address);
        send.setClipData(ClipData.newRawUri(picture.getName(), address));
        send.addFlags(Intent.FLAG_GRANT_READ_URI_PERMISSION);
        Intent chooser = Intent.createChooser(send, getString(R.string.share_title));
        chooser.addFlags(Intent.FLAG_GRANT_READ_URI_PERMISSION);
        try {
            startActivity(chooser);
        } catch (ActivityNotFoundException e) {
            Log.w(TAG, "share: no app can receive a picture");
        }
    }

    private void addToGallery(String path) {
        if (checkSelfPermission(Manifest.permission.WRITE_EXTERNAL_STORAGE) == PackageManager.PERMISSION_GRANTED) {
            copyToGallery(path);
            return;
        }
        galleryPath = path;
        requestPermissions(new String[] {Manifest.permission.WRITE_EXTERNAL_STORAGE}, GALLERY_PERMISSION_REQUEST);
    }

    // The copy is made off the UI thread; a short note says how it went.
    private void copyToGallery(String path) {
        final File picture = GamePictures.atPath(getFilesDir(), path);
        if (picture == null || !picture.isFile()) {
            Log.w(TAG, "gallery: not one of the game's pictures: " + path);
            return;
        }
        final ContentResolver resolver = getContentResolver();
        final String title = getString(R.string.app_name);
        new Thread(new Runnable() {
            @Override
            public void run() {
                String address = null;
                try {
                    address = MediaStore.Images.Media.insertImage(resolver, picture.getPath(), title, null);
                } catch (FileNotFoundException e) {
                    Log.w(TAG, "gallery: the picture is gone: " + picture);
                }
                final int note = address != null ? R.string.gallery_saved : R.string.gallery_failed;
                runOnUiThread(new Runnable() {
                    @Override
                    public void run() {
                        Toast.makeText(GlimmerboxActivity.this, note, Toast.LENGTH_SHORT).show();
                    }
                });
            }
        }, "gallery").start();
    }
}
