// SavedRanges: the ranges of the saved keys and the clamped read.
#include "game/app/SavedRanges.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/Store.h"
#include "game/play/LevelCatalogue.h"

namespace {

struct Range {
    int lowest;
    int highest;
};

constexpr Range starRange{0, 3};
// Winning the last level raises the reached level to one past it.
constexpr Range reachLevelRange{1, levelCount + 1};
constexpr Range languageRange{0, 10};

// A level's star key is one or more digits followed by the suffix: "12LevelStar" matches,
// "x2LevelStar" does not. The size test is needed because all_of holds for an empty range, so a
// bare "LevelStar" would otherwise pass.
bool isStarKey(const std::string& key)
{
    const std::string suffix = "LevelStar";
    return key.size() > suffix.size() && key.ends_with(suffix) &&
           std::all_of(key.begin(), key.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                       [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<Range> rangeOf(const std::string& key)
{
    if (key == "ReachLevel") {
        return reachLevelRange;
    }
    if (key == "CurrentLanguage") {
        return languageRange;
    }
    if (isStarKey(key)) {
        return starRange;
    }
    return std::nullopt;
}

} // namespace

int readSaved(const engine::Store& store, const std::string& key)
{
    // A missing key returns before the clamp, so an unset "ReachLevel" reads as 0 although its
    // range starts at 1.
    if (!store.contains(key)) {
        return 0;
    }
    int value = store.getInt(key);
    std::optional<Range> range = rangeOf(key);
    // With "3LevelStar" stored as 11 this gives 3, and stored as -2 it gives 0.
    return range ? std::clamp(value, range->lowest, range->highest) : value;
}

void reportSavedValuesOutOfRange(const engine::Store& store)
{
    std::string named;
    for (const engine::Store::Entry& entry : store.entries()) {
        int value = store.getInt(entry.key);
        // A clamped read differs from the raw value exactly when that value lies outside its
        // range, so keys without a range are never named.
        if (readSaved(store, entry.key) != value) {
            named += (named.empty() ? "" : ", ") + entry.key + " " + std::to_string(value);
        }
    }
    if (!named.empty()) {
        engine::log("progress: saved values out of their range (%s) read as the nearest in range", named.c_str());
    }
}
