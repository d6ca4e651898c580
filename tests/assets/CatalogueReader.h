// CatalogueReader: a strict reader of the text catalogue's JSON, an object of objects of strings.
#pragma once

#include <map>
#include <optional>
#include <string>

using TextCatalogue = std::map<std::string, std::map<std::string, std::string>>;

// The catalogue in `json`, or nothing when the text is not exactly a JSON object whose values are
// objects of strings (anything else, or trailing text, is a fault of the file).
std::optional<TextCatalogue> readCatalogue(const std::string& json);
