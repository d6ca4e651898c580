// SdlUrlOpener: opens accepted web addresses with SDL_OpenURL, the system's own way (a browser
// intent on a phone). Frame thread only.
#pragma once

#include "engine/platform/UrlOpener.h"

namespace engine {

class SdlUrlOpener : public UrlOpener {
public:
    bool openUrl(const std::string& url) override;
};

} // namespace engine
