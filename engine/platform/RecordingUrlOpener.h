// RecordingUrlOpener: an open-URL service for tests that keeps the addresses it accepted.
//
// It applies the same rule as the real opener (refused addresses log one line and return false)
// and opens nothing. Frame thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/UrlOpener.h"

namespace engine {

class RecordingUrlOpener : public UrlOpener {
public:
    bool openUrl(const std::string& url) override;

    // The accepted addresses, in order.
    const std::vector<std::string>& openedUrls() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

} // namespace engine
