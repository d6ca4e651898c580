// SavedRanges: the range in which each saved number means something: a level's stars 0 to 3, the
// reached level 1 to one past the last level, the language index 0 to 10. A damaged store can hold
// any number; reading clamps to these ranges, and the launch names in one log line what had to be
// clamped, so the game never shows 11 stars or opens a level that does not exist.
#pragma once

#include <string>

namespace engine {
class Store;
}

// `key`'s saved int within its range; a missing key reads as 0, and a key with no range (the
// coins: any int) as it is stored.
int readSaved(const engine::Store& store, const std::string& key);

// One log line naming every saved value outside its range, as the launch finds them; none when
// all are in range.
void reportSavedValuesOutOfRange(const engine::Store& store);
