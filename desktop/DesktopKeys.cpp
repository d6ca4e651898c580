// Full screen and screenshot keys of the desktop window.
#include "desktop/DesktopKeys.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/sdl/SdlImages.h"

// Window, backend, director and notice are borrowed, not owned, and must outlive this object. Only
// the data folder's path is kept as its own copy.
DesktopKeys::DesktopKeys(SDL_Window* window, engine::Backend& backend, engine::Director& director, std::string dataDir,
                         ScreenNotice* notice)
    : window_(window), backend_(backend), director_(director), dataDir_(std::move(dataDir)), notice_(notice)
{
}

bool DesktopKeys::keyDown(int code)
{
    if (code == SDLK_F11) {
        toggleFullscreen();
        return true;
    }
    if (code == SDLK_F12) {
        saveScreenshot();
        return true;
    }
    return false;
}

std::string DesktopKeys::nextScreenshotPath() const
{
    // Counts from 1 on every call, so gaps are filled: with numbers 1 and 3 present the answer is
    // 2. Nothing is reserved by asking; the name may be taken before it is written.
    for (int number = 1;; ++number) {
        std::filesystem::path path = std::filesystem::path(dataDir_) / ("Screenshot_" + std::to_string(number) + ".png");
        if (!std::filesystem::exists(path)) {
            return path.string();
        }
    }
}

void DesktopKeys::toggleFullscreen()
{
    if (!window_) {
        return;
    }
    // The state is read from the window each time instead of being remembered, so a change made
    // elsewhere cannot leave the key out of step.
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        engine::log("Cannot switch full screen: %s", SDL_GetError());
    }
}

// A name taken between the look and the write (another program saving there) is passed over for
// the next free one: a screenshot never replaces a file.
void DesktopKeys::saveScreenshot()
{
    // The notice must be hidden before the draw, or an earlier message would end up in the
    // picture.
    if (notice_) {
        notice_->hide();
    }
    backend_.drawFrame(director_);
    engine::Image frame = backend_.readFrame();
    // The frame is read once and kept over all attempts, so a retry under another name still saves
    // the moment the key was pressed.
    for (int attempt = 0; attempt < MostAttempts; ++attempt) {
        std::string path = nextScreenshotPath();
        switch (engine::savePngFile(frame, path, false, engine::ExistingFile::Keep)) {
        case engine::WriteOutcome::Written:
            engine::log("screenshot %s", path.c_str());
            if (notice_) {
                notice_->show("Screenshot saved: " + path);
            }
            return;
        // This continues the for loop, not the switch, so the next attempt searches for a free
        // name again.
        case engine::WriteOutcome::NameTaken: continue;
        case engine::WriteOutcome::Failed: return; // reported by the writer
        }
    }
    engine::log("screenshot: every name tried in %s was taken meanwhile; not saved", dataDir_.c_str());
}
