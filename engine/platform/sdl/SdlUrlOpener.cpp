// SdlUrlOpener: the address checked, then handed to SDL.
#include "engine/platform/sdl/SdlUrlOpener.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

bool SdlUrlOpener::openUrl(const std::string& url)
{
    if (!isAcceptableUrl(url)) {
        return refuse(url);
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        log("url: cannot open %s: %s", url.c_str(), SDL_GetError());
        return false;
    }
    return true;
}

} // namespace engine
