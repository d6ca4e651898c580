// VxMultiLanguage: the localised text catalogue: a text key turned into the text of the current
// language, and the catalogue's loading at start-up.
//
// The catalogue is the packaged file "Multilanguage.json": an object of text keys, each an object
// of "Lang0".."Lang10" strings. loadCatalogue() keeps it for the process and points
// dict_Multilanguage at it; create() only reads dict_Multilanguage and CurrentLanguage, so a
// language change shows on the next call with no reload. Frame thread only.
#pragma once

#include <string>

class VxMultiLanguage
{
public:
    static constexpr const char* CatalogueFile = "Multilanguage.json";
    static constexpr int DefaultLanguage = 10;

    // The text under the key in the current language. A key or language the catalogue lacks gives
    // the default language's text if there is one, otherwise the key itself, with one log line.
    static std::string create(const std::string& key);

    // Reads the catalogue file found through the asset paths. A missing or broken file gives one
    // log line and an empty catalogue.
    static void loadCatalogue(const std::string& file = CatalogueFile);
};
