// UrlOpener: the open-URL service, which hands a web address to the system's browser.
//
// Only http:// and https:// addresses without control characters or spaces are accepted
// (isAcceptableUrl); anything else is refused with one log line. Implementations:
// DesktopUrlOpener (starts xdg-open, never through a shell) and RecordingUrlOpener (for tests).
// Frame thread only.
#pragma once

#include <string>

namespace engine {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    // True when the address was accepted and handed on.
    virtual bool openUrl(const std::string& url) = 0;

    static bool isAcceptableUrl(const std::string& url);

protected:
    // Logs the one line for a refused address, its control characters written as \xNN so the
    // line stays one line; returns false.
    static bool refuse(const std::string& url);
};

} // namespace engine
