// PageHost: the game's host on a web page. Sharing the screenshot offers the PNG through the
// browser (Web Share or a download); the rewarded video is a short stand-in on the
// page that then pays out; the exit dialog has nothing to close on a page and only logs; there
// are no advertisements, promotion widgets or gallery. Frame thread only.
#pragma once

#include "game/bridge/GameHost.h"

namespace web {

class PageHost : public GameHost {
public:
    void showRewardedVideo() override;
    void showExitDialog() override;
    void shareImage(const std::string& path) override;
};

} // namespace web
