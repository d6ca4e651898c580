// The game's run-time settings that are not saved progress: chosen by the launcher, read by screens.
#pragma once

#include <string>

struct GameSettings {
    // The store page the pause overlay's rate button opens.
    std::string storePageUrl = "https://play.google.com/store/apps/details?id=org.glimmerbox";
};

// The settings of this process; the launcher changes them before the game starts.
GameSettings& gameSettings();
