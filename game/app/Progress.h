// The player's saved progress: reached level, best stars per level and coins, read from and written
// to the engine's store on every call (nothing is cached). Progress only moves forward, and every
// write is flushed at once so that a killed process loses nothing. Reads stay within each value's
// meaning (SavedRanges) whatever a damaged store holds.
#pragma once

// "ReachLevel": the highest level the player may open.
int getReachLevel();
// Raises "ReachLevel" to `level`; a lower or equal level leaves it as it is.
void setReachLevel(int level);

// "<level>LevelStar": the best stars earned in a level.
int getNumberOfStar(int level);
// Raises a level's best stars to `stars`; fewer or equal stars leave them as they are.
void setNumberOfStar(int level, int stars);

// "TotalCoins": the coin balance, changed by `amount`.
void IncCoins(int amount);
int getCoins();

// Writes the progress defaults once per store (level 1 reached, 100 coins), marked by "IsInit",
// all in one flush.
void InitConfig();
