// PageHost: the host calls handed to the page.
#include "web/PageHost.h"

#include "engine/core/Log.h"
#include "web/PageCalls.h"

namespace web {

void PageHost::showRewardedVideo()
{
    web::showRewardedVideo();
}

void PageHost::showExitDialog()
{
    engine::log("host: the exit dialog has nothing to close on a page");
}

void PageHost::shareImage(const std::string& path)
{
    shareImageAtTouchEnd(path);
}

} // namespace web
