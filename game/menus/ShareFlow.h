// ShareFlow: a screenshot of the running scene, saved as a PNG in the writable directory and
// handed to the host's share sheet.
//
// The picture is always 640 x 1136 pixels, whatever the window, and is drawn straight from the
// scene graph into an off-screen target (nothing on the display changes). Files are named
// "Image_Save_<n>.png" with n drawn from the engine's random source in 1..10000, drawn again while
// a file of that name exists; the file is created only under a free name, so a share never
// replaces an earlier picture, and none is ever deleted. Frame thread only.
#pragma once

#include <string>

class ShareFlow
{
public:
    static constexpr int Width = 640;
    static constexpr int Height = 1136;

    // Saves the screenshot and passes its path to the share sheet.
    static void Share();
    // Saves the screenshot as an RGB PNG (no alpha); its path, or "" (with one log line) when there
    // is no scene, no off-screen target, no writable directory, no free name or the file cannot be
    // written.
    static std::string saveScreenshot();
};
