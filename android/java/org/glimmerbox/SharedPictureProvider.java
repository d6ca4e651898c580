// Serves the game's saved screenshots, read-only, to the app that the share sheet picked (it gets
// a one-off read grant for one address). Addresses are content://org.glimmerbox.pictures/NAME;
// anything that is not one of the game's pictures is not found.
package org.glimmerbox;

import android.content.ContentProvider;
import android.content.ContentValues;
import android.content.Context;
import android.database.Cursor;
import android.database.MatrixCursor;
import android.net.Uri;
import android.os.ParcelFileDescriptor;
import android.provider.OpenableColumns;

import java.io.File;
import java.io.FileNotFoundException;
import java.util.List;

public final class SharedPictureProvider extends ContentProvider {
    static final String AUTHORITY = "org.glimmerbox.pictures";
    private static final String TYPE = "image/png";
    private static final String[] COLUMNS = {OpenableColumns.DISPLAY_NAME, OpenableColumns.SIZE};

    // The address of one of the game's pictures.
    static Uri addressOf(File picture) {
        return new Uri.Builder().scheme("content").authority(AUTHORITY).appendPath(picture.getName()).build();
    }

    @Override
    public boolean onCreate() {
        return true;
    }

    @Override
    public String getType(Uri uri) {
        return pictureAt(uri) != null ? TYPE : null;
    }

    @Override
    public ParcelFileDescriptor openFile(Uri uri, String mode) throws FileNotFoundException {
        if (!"r".equals(mode)) {
            throw new FileNotFoundException("read-only: " + uri);
        }
        File picture = pictureAt(uri);
        if (picture == null || !picture.isFile()) {
            throw new FileNotFoundException(uri.toString());
        }
        return ParcelFileDescriptor.open(picture, ParcelFileDescriptor.MODE_READ_ONLY);
    }

    // The name and size, the two columns a receiving app asks for.
    @Override
    public Cursor query(Uri uri, String[] projection, String selection, String[] selectionArgs, String sortOrder) {
        File picture = pictureAt(uri);
        if (picture == null || !picture.isFile()) {
            return null;
        }
        String[] columns = projection != null ? projection : COLUMNS;
        Object[] row = new Object[columns.length];
        for (int i = 0; i < columns.length; i++) {
            if (OpenableColumns.DISPLAY_NAME.equals(columns[i])) {
                row[i] = picture.getName();
            } else if (OpenableColumns.SIZE.equals(columns[i])) {
                row[i] = picture.length();
            }
        }
        MatrixCursor cursor = new MatrixCursor(columns, 1);
        cursor.addRow(row);
        return cursor;
    }

    @Override
    public Uri insert(Uri uri, ContentValues values) {
        throw new UnsupportedOperationException("read-only");
    }

    @Override
    public int delete(Uri uri, String selection, String[] selectionArgs) {
        throw new UnsupportedOperationException("read-only");
    }

    @Override
    public int update(Uri uri, ContentValues values, String selection, String[] selectionArgs) {
        throw new UnsupportedOperationException("read-only");
    }

    private File pictureAt(Uri uri) {
        Context context = getContext();
        List<String> segments = uri.getPathSegments();
        if (context == null || !AUTHORITY.equals(uri.getAuthority()) || segments.size() != 1) {
            return null;
        }
        return GamePictures.named(context.getFilesDir(), segments.get(0));
    }
}
