// PageUrlOpener: the open-URL service of the page: an accepted address opens in a new tab at the
// end of the tap that asked for it.
#pragma once

#include "engine/platform/UrlOpener.h"

namespace web {

class PageUrlOpener : public engine::UrlOpener {
public:
    bool openUrl(const std::string& url) override;
};

} // namespace web
