// VxMultiLanguage: look-up with its fallbacks, and the strict reading of the catalogue file.
#include "game/toolkit/VxMultiLanguage.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/JsonReader.h"
#include "game/app/GameState.h"

namespace {

std::string languageKey(int language)
{
    return "Lang" + std::to_string(language);
}

// The catalogue the process keeps; dict_Multilanguage points here once it is loaded.
TextCatalogue& loadedCatalogue()
{
    static TextCatalogue catalogue;
    return catalogue;
}

// The text of one key: every language key must map to a string.
std::optional<std::map<std::string, std::string>> readTexts(const engine::Value& texts)
{
    if (texts.type() != engine::Value::Type::Dictionary) {
        return std::nullopt;
    }
    std::map<std::string, std::string> result;
    for (const auto& [language, text] : texts.asDictionary()) {
        if (text.type() != engine::Value::Type::String) {
            return std::nullopt;
        }
        result[language] = text.asString();
    }
    return result;
}

// The catalogue in the file's text, or nothing (after one log line) when it is not an object of
// objects of strings.
std::optional<TextCatalogue> parseCatalogue(const std::string& text, const std::string& path)
{
    std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string::npos || text[start] != '{') {
        engine::log("text catalogue: %s is not a JSON object; no texts loaded", path.c_str());
        return std::nullopt;
    }
    engine::Value root = engine::parseJson(text, path);
    if (root.isNull()) {
        return std::nullopt; // the JSON reader has logged where the text went wrong
    }
    TextCatalogue catalogue;
    for (const auto& [key, texts] : root.asDictionary()) {
        std::optional<std::map<std::string, std::string>> entry = readTexts(texts);
        if (!entry) {
            engine::log("text catalogue: %s: \"%s\" is not an object of strings; no texts loaded", path.c_str(),
                        key.c_str());
            return std::nullopt;
        }
        catalogue[key] = std::move(*entry);
    }
    return catalogue;
}

std::optional<TextCatalogue> readCatalogueFile(const std::string& file)
{
    engine::FileUtils* files = engine::Engine::get().files();
    std::string path = files ? files->fullPathForFilename(file) : "";
    if (path.empty()) {
        engine::log("text catalogue: %s not found; no texts loaded", file.c_str());
        return std::nullopt;
    }
    std::optional<std::string> text = files->readFile(path);
    return text ? parseCatalogue(*text, path) : std::nullopt; // readFile has logged a failure
}

// The text under `language` of the key's entry, falling back to the default language.
std::string lookUp(const std::map<std::string, std::string>& texts, const std::string& key)
{
    auto found = texts.find(languageKey(CurrentLanguage));
    if (found != texts.end()) {
        return found->second;
    }
    auto fallback = texts.find(languageKey(VxMultiLanguage::DefaultLanguage));
    engine::log("text catalogue: \"%s\" has no text for Lang%d; using %s", key.c_str(), CurrentLanguage,
                fallback != texts.end() ? "the default language" : "the key");
    return fallback != texts.end() ? fallback->second : key;
}

} // namespace

std::string VxMultiLanguage::create(const std::string& key)
{
    if (dict_Multilanguage) {
        auto entry = dict_Multilanguage->find(key);
        if (entry != dict_Multilanguage->end()) {
            return lookUp(entry->second, key);
        }
    }
    engine::log("text catalogue: no text \"%s\"; using the key", key.c_str());
    return key;
}

void VxMultiLanguage::loadCatalogue(const std::string& file)
{
    TextCatalogue& catalogue = loadedCatalogue();
    catalogue = readCatalogueFile(file).value_or(TextCatalogue());
    dict_Multilanguage = &catalogue;
}
