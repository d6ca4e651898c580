// Full screen and screenshot keys of the desktop window.
#include "desktop/DesktopKeys.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/sdl/SdlImages.h"

DesktopKeys::DesktopKeys(SDL_Window* window, engine::Backend& backend, engine::Director& director, std::string dataDir)
    : window_(window), backend_(backend), director_(director), dataDir_(std::move(dataDir))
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
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        engine::log("Cannot switch full screen: %s", SDL_GetError());
    }
}

void DesktopKeys::saveScreenshot()
{
    std::string path = nextScreenshotPath();
    backend_.drawFrame(director_);
    switch (engine::savePngFile(backend_.readFrame(), path, false, engine::ExistingFile::Keep)) {
    case engine::WriteOutcome::Written: engine::log("screenshot %s", path.c_str()); break;
    case engine::WriteOutcome::NameTaken: engine::log("screenshot: %s appeared meanwhile; not saved", path.c_str()); break;
    case engine::WriteOutcome::Failed: break; // reported by the writer
    }
}
