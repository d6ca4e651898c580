// Saved progress on the engine's key-value store.
#include "game/app/Progress.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Store.h"
#include "game/app/SavedRanges.h"

namespace {

const char* const reachLevelKey = "ReachLevel";
const char* const totalCoinsKey = "TotalCoins";
const char* const isInitKey = "IsInit";
// The defaults give levels 1 to this a star count of 0 (a margin beyond the 48 levels).
constexpr int defaultStarLevels = 50;

engine::Store& store()
{
    return *engine::Engine::get().store();
}

std::string starKey(int level)
{
    return std::to_string(level) + "LevelStar";
}

// Writes `value` under `key` only when it raises the stored value; the caller flushes.
void raiseInt(const std::string& key, int value)
{
    if (readSaved(store(), key) < value) {
        store().setInt(key, value);
    }
}

// The caller flushes.
void addCoins(int amount)
{
    // Summed wide and kept within int: a balance at the edge (a hand-edited store) stays there.
    long long total = static_cast<long long>(store().getInt(totalCoinsKey)) + amount;
    store().setInt(totalCoinsKey, static_cast<int>(std::clamp<long long>(total, std::numeric_limits<int>::min(),
                                                                          std::numeric_limits<int>::max())));
}

} // namespace

int getReachLevel()
{
    return readSaved(store(), reachLevelKey);
}

void setReachLevel(int level)
{
    raiseInt(reachLevelKey, level);
    store().flush();
}

int getNumberOfStar(int level)
{
    return readSaved(store(), starKey(level));
}

void setNumberOfStar(int level, int stars)
{
    raiseInt(starKey(level), stars);
    store().flush();
}

void IncCoins(int amount)
{
    addCoins(amount);
    store().flush();
}

int getCoins()
{
    return store().getInt(totalCoinsKey);
}

void InitConfig()
{
    if (store().getBool(isInitKey)) {
        return;
    }
    // One flush for all of it: a process killed on the way leaves either no first launch or the whole
    // of it, never the coins without the mark that they were given (the next launch would give them
    // again).
    raiseInt(reachLevelKey, 1);
    for (int level = 1; level <= defaultStarLevels; ++level) {
        raiseInt(starKey(level), 0);
    }
    addCoins(100);
    store().setBool(isInitKey, true);
    store().flush();
}
