// DeviceLanguage: the language code from the first locale variable that is set.
#include "engine/platform/DeviceLanguage.h"

#include <cctype>
#include <cstdlib>

namespace engine {

namespace {

// Walks the locale variables in order through a lookup function, getenv by default, and stops at
// the first non-empty one, even if its value then yields only this default.
constexpr const char* DefaultLanguage = "en";

bool isLetter(char c)
{
    // isalpha is undefined for negative values, which a plain char can hold.
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

std::string codeFromLocale(const std::string& locale)
{
    // The cut lets "C.UTF-8" be recognised as "C"; the two letters are taken from the uncut text.
    std::string language = locale.substr(0, locale.find_first_of("._@:"));
    if (language == "C" || language == "POSIX" || locale.size() < 2 || !isLetter(locale[0])
        || !isLetter(locale[1])) {
        return DefaultLanguage;
    }
    return {static_cast<char>(std::tolower(static_cast<unsigned char>(locale[0]))),
            static_cast<char>(std::tolower(static_cast<unsigned char>(locale[1])))};
}

} // namespace

std::string deviceLanguageCode()
{
    return deviceLanguageCode([](const char* name) { return static_cast<const char*>(std::getenv(name)); });
}

std::string deviceLanguageCode(const EnvironmentLookup& lookup)
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) {
        const char* value = lookup(name);
        if (value != nullptr && *value != '\0') {
            return codeFromLocale(value);
        }
    }
    return DefaultLanguage;
}

} // namespace engine
