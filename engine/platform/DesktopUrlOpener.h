// DesktopUrlOpener: opens accepted web addresses with the desktop's opener program.
//
// The program (xdg-open unless told otherwise) is started with posix_spawnp and an argument array
// (program, URL), never through a shell, and is not waited for: a detached thread reaps it.
// Frame thread only.
#pragma once

#include <string>

#include "engine/platform/UrlOpener.h"

namespace engine {

struct DesktopUrlOpenerOptions {
    // Looked up on PATH.
    std::string program = "xdg-open";
};

class DesktopUrlOpener : public UrlOpener {
public:
    explicit DesktopUrlOpener(DesktopUrlOpenerOptions options = {}) : options_(std::move(options)) {}

    bool openUrl(const std::string& url) override;

private:
    DesktopUrlOpenerOptions options_;
};

} // namespace engine
