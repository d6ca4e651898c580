// The process-wide game settings.
#include "game/app/Settings.h"

GameSettings& gameSettings()
{
    static GameSettings settings;
    return settings;
}
