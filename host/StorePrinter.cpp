// Printing the saved store.
#include "host/StorePrinter.h"

#include <cstdio>
#include <filesystem>

namespace {

// The value as the game reads it, through the store's own conversions.
std::string formatValue(const engine::Store& store, const engine::Store::Entry& entry)
{
    switch (entry.type) {
    case engine::Store::Type::Bool: return store.getBool(entry.key) ? "bool true" : "bool false";
    case engine::Store::Type::Int: return "int " + std::to_string(store.getInt(entry.key));
    case engine::Store::Type::Float: break;
    }
    // Floats in their short form: 1, 0.3.
    char text[32];
    std::snprintf(text, sizeof text, "float %g", static_cast<double>(store.getFloat(entry.key)));
    return text;
}

} // namespace

void printStore(const engine::Store& store, std::ostream& out)
{
    for (const engine::Store::Entry& entry : store.entries()) {
        out << entry.key << ' ' << formatValue(store, entry) << '\n';
    }
}

std::string storePath(const std::string& dataDir)
{
    return (std::filesystem::path(dataDir) / "store.sqlite").string();
}
