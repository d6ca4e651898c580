// DesktopKeys: the keys a desktop window adds to the game: F11 switches full screen on and off,
// F12 saves a screenshot of the current frame into the data folder as the first free
// "Screenshot_N.png" (never replacing a file) and tells the player where, in the log and in the
// window's notice (left out of the picture itself).
//
// Use: hand every key-down to keyDown() before the director; it answers true for the keys it
// took, which then do not reach the game. Headless (no window) F11 does nothing. Frame thread only.
#pragma once

#include <string>

#include <SDL.h>

#include "desktop/ScreenNotice.h"
#include "engine/core/Director.h"
#include "engine/platform/Backend.h"

class DesktopKeys {
public:
    // window and notice may be null (headless).
    DesktopKeys(SDL_Window* window, engine::Backend& backend, engine::Director& director, std::string dataDir,
                ScreenNotice* notice = nullptr);

    bool keyDown(int code);
    // The file F12 would write next: the first free "Screenshot_N.png" of the data folder.
    std::string nextScreenshotPath() const;

private:
    // Names tried when each is taken between the look and the write.
    static constexpr int MostAttempts = 100;

    void toggleFullscreen();
    void saveScreenshot();

    SDL_Window* window_;
    engine::Backend& backend_;
    engine::Director& director_;
    std::string dataDir_;
    ScreenNotice* notice_;
};
