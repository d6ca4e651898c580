// The game's process-wide state: which level is played, the countdown, sound and language, and the
// current level's board data. None of it is saved; every process starts from the values below.
//
// Everything is used on the frame thread, except isGiveRewards, which the host's reward callback
// sets from its own thread and the play screen polls and clears.
#pragma once

#include <array>
#include <atomic>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

// Text key -> language key -> text.
using TextCatalogue = std::map<std::string, std::map<std::string, std::string>>;

extern int CurrentLevel;
extern int TotalSeconds;
extern int CurrentLanguage;
extern bool isPlaySond;
extern std::atomic<bool> isGiveRewards;
// Not owned: whoever loads the text catalogue keeps it alive.
extern TextCatalogue* dict_Multilanguage;

// The current level's stored solution, one entry per box 0-3.
extern std::vector<int> PieceIndex;
extern std::vector<int> PieceRotation;
// The current level's animals: list b holds the five slots of box b; the fifth list stays empty.
extern std::array<std::vector<int>, 5> BoxAnimal;

// Remembered scroll offset of the level list; (-1, -1) means none.
extern engine::Vec2 LevelPosition;
