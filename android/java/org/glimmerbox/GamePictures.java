// The screenshots the game saves for sharing: "Image_Save_N.png" directly in the app's private
// files folder. Only such files are ever handed out, so no other file of the app can be reached
// through a path or a crafted content address. Plain Java, so it can be checked off the phone.
package org.glimmerbox;

import java.io.File;
import java.io.IOException;
import java.util.regex.Pattern;

final class GamePictures {
    private static final Pattern NAME = Pattern.compile("Image_Save_[0-9]{1,5}\\.png");

    // The picture at that path, or null unless, symbolic links resolved, it is one of the game's
    // pictures directly in `folder`.
    static File atPath(File folder, String path) {
        if (path == null) {
            return null;
        }
        try {
            File file = new File(path).getCanonicalFile();
            if (!folder.getCanonicalFile().equals(file.getParentFile()) || !NAME.matcher(file.getName()).matches()) {
                return null;
            }
            return file;
        } catch (IOException e) {
            return null;
        }
    }

    // The picture of that name in `folder`, or null for any other name.
    static File named(File folder, String name) {
        if (name == null || !NAME.matcher(name).matches()) {
            return null;
        }
        return atPath(folder, new File(folder, name).getPath());
    }

    private GamePictures() {
    }
}
