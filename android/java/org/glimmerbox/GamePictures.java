// The screenshots the game saves for sharing: "Image_Save_N.png" directly in the app's private
// files folder. Only such files are ever handed out, so no other file of the app can be reached
// through a path or a crafted content address.
package org.glimmerbox;

import android.content.Context;

import java.io.File;
import java.io.IOException;
import java.util.regex.Pattern;

final class GamePictures {
    private static final Pattern NAME = Pattern.compile("Image_Save_[0-9]{1,5}\\.png");

    // The picture of that name in the files folder, or null for any other name.
    static File named(Context context, String name) {
        if (name == null || !NAME.matcher(name).matches()) {
            return null;
        }
        return new File(context.getFilesDir(), name);
    }

    // The picture at that path, or null unless the path names one of the game's pictures.
    static File atPath(Context context, String path) {
        try {
            File file = new File(path).getCanonicalFile();
            File folder = context.getFilesDir().getCanonicalFile();
            if (!folder.equals(file.getParentFile())) {
                return null;
            }
            return named(context, file.getName());
        } catch (IOException e) {
            return null;
        }
    }

    private GamePictures() {
    }
}
