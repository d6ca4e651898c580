// RecordingUrlOpener: keeps accepted addresses instead of opening them.
#include "engine/platform/RecordingUrlOpener.h"

namespace engine {

bool RecordingUrlOpener::openUrl(const std::string& url)
{
    if (!isAcceptableUrl(url)) {
        return refuse(url);
    }
    opened_.push_back(url);
    return true;
}

} // namespace engine
