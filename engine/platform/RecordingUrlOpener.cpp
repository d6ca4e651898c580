// RecordingUrlOpener: keeps accepted addresses instead of opening them.
#include "engine/platform/RecordingUrlOpener.h"

#include "engine/core/Log.h"

namespace engine {

bool RecordingUrlOpener::openUrl(const std::string& url)
{
    if (!isAcceptableUrl(url)) {
        log("url: refused to open \"%s\" (only http and https addresses)", url.c_str());
        return false;
    }
    opened_.push_back(url);
    return true;
}

} // namespace engine
