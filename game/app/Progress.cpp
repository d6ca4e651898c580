// Saved progress on the engine's key-value store.
#include "game/app/Progress.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Store.h"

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

// Writes `value` under `key` only when it raises the stored value.
void raiseInt(const std::string& key, int value)
{
    if (store().getInt(key) >= value) {
        return;
    }
    store().setInt(key, value);
    store().flush();
}

} // namespace

int getReachLevel()
{
    return store().getInt(reachLevelKey);
}

void setReachLevel(int level)
{
    raiseInt(reachLevelKey, level);
}

int getNumberOfStar(int level)
{
    return store().getInt(starKey(level));
}

void setNumberOfStar(int level, int stars)
{
    raiseInt(starKey(level), stars);
}

void IncCoins(int amount)
{
    // Summed wide and kept within int: a balance at the edge (a hand-edited store) stays there.
    long long total = static_cast<long long>(store().getInt(totalCoinsKey)) + amount;
    store().setInt(totalCoinsKey, static_cast<int>(std::clamp<long long>(total, std::numeric_limits<int>::min(),
                                                                          std::numeric_limits<int>::max())));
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
    setReachLevel(1);
    for (int level = 1; level <= defaultStarLevels; ++level) {
        setNumberOfStar(level, 0);
    }
    IncCoins(100);
    store().setBool(isInitKey, true);
    store().flush();
}
