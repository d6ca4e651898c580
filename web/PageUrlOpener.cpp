// PageUrlOpener: the address check, then the page.
#include "web/PageUrlOpener.h"

#include "web/PageCalls.h"

namespace web {

bool PageUrlOpener::openUrl(const std::string& url)
{
    if (!isAcceptableUrl(url)) {
        return refuse(url);
    }
    openUrlAtTouchEnd(url);
    return true;
}

} // namespace web
