// The game's process-wide state and its initial values.
#include "game/app/GameState.h"

#include "game/play/BoardRules.h"

// Defines the globals shared across the game with their starting values, and stops the build on
// platforms where the atomic reward flag would need a lock.
static_assert(std::atomic<bool>::is_always_lock_free, "the reward flag is set from another thread");

int CurrentLevel = 1;
int TotalSeconds = timeAllowedSeconds;
int CurrentLanguage = 10;
bool isPlaySond = true;
std::atomic<bool> isGiveRewards{false};
TextCatalogue* dict_Multilanguage = nullptr;

std::vector<int> PieceIndex;
std::vector<int> PieceRotation;
std::array<std::vector<int>, 5> BoxAnimal;

engine::Vec2 LevelPosition(-1, -1);
