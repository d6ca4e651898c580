// DeviceLanguage: the device's two-letter language code, read from the locale environment.
//
// The first non-empty of LC_ALL, LC_MESSAGES, LANG and LANGUAGE decides; its first two letters,
// lower-cased, are the code ("de_DE.UTF-8" gives "de"). "C", "POSIX", nothing set, or a value not
// starting with two letters give "en". Reads the environment only; safe while nobody sets it.
#pragma once

#include <functional>
#include <string>

namespace engine {

// Returns the value of an environment variable, or null when it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;

std::string deviceLanguageCode();
std::string deviceLanguageCode(const EnvironmentLookup& lookup);

} // namespace engine
