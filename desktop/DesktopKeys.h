// DesktopKeys: the keys a desktop window adds to the game: F11 switches full screen on and off,
// F12 saves a screenshot of the current frame into the data folder.
//
// Use: hand every key-down to keyDown() before the director; it answers true for the keys it
// took, which then do not reach the game. Headless (no window) F11 does nothing. Frame thread only.
#pragma once

#include <string>

#include <SDL.h>

#include "engine/core/Director.h"
#include "engine/platform/Backend.h"

class DesktopKeys {
public:
    // window may be null (headless).
    DesktopKeys(SDL_Window* window, engine::Backend& backend, engine::Director& director, std::string dataDir);

    bool keyDown(int code);
    // The file F12 would write next: the first free "Screenshot_N.png" of the data folder.
    std::string nextScreenshotPath() const;

private:
    void toggleFullscreen();
    void saveScreenshot();

    SDL_Window* window_;
    engine::Backend& backend_;
    engine::Director& director_;
    std::string dataDir_;
};
