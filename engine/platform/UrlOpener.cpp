// UrlOpener: the rule for which web addresses may be opened.
#include "engine/platform/UrlOpener.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/core/Log.h"

namespace engine {

namespace {

bool startsWithScheme(const std::string& url, const std::string& scheme)
{
    return url.size() > scheme.size()
        && std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

} // namespace

bool UrlOpener::isAcceptableUrl(const std::string& url)
{
    if (!startsWithScheme(url, "http://") && !startsWithScheme(url, "https://")) {
        return false;
    }
    // No controls, no spaces, no DEL: the address reaches the opener as one clean argument.
    return std::none_of(url.begin(), url.end(), [](char c) {
        auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F;
    });
}

bool UrlOpener::refuse(const std::string& url)
{
    std::string shown;
    for (char c : url) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            shown += escaped;
        } else {
            shown += c;
        }
    }
    log("url: refused to open \"%s\" (only http and https addresses)", shown.c_str());
    return false;
}

} // namespace engine
