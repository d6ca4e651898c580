// MenuFixture: helpers the menu tests share: the main screen shown on the game harness, the pop-up
// over it, and counts of the host calls and sound effects the game made.
#pragma once

#include <string>

#include "GameHarness.h"
#include "engine/core/Sprite.h"
#include "game/menus/LanguageSelection.h"
#include "game/menus/MainScreen.h"

namespace menus {

// The main screen as the running scene, entered and one frame old.
MainScreen* showMainScreen(test::GameHarness& game);
// A fresh language pop-up added over the running main screen.
LanguageSelection* showLanguagePopUp(test::GameHarness& game);
// Host calls of the method so far.
int hostCalls(test::GameHarness& game, const std::string& method);
// Times the sound file has been played.
int timesPlayed(test::GameHarness& game, const std::string& file);
// The sprite of the running scene that shows the picture, or null.
engine::Sprite* spriteShowing(test::GameHarness& game, const std::string& picture);

} // namespace menus
