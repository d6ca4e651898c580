// The exit dialog's message box.
#include "desktop/ExitDialog.h"

#include "engine/core/Log.h"

bool ExitDialog::askToQuit(SDL_Window* parent) const
{
    // SDL lays the buttons out from the last to the first on some systems: Keep playing stays
    // the one Escape answers, wherever it is drawn.
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, KeepPlaying, "Keep playing"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, Quit, "Quit"},
    };
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, parent, "Glimmerbox", "Quit Glimmerbox?",
                                 SDL_arraysize(buttons), buttons, nullptr};
    int chosen = -1;
    if (show_(&box, &chosen) != 0) {
        engine::log("host: cannot show the exit dialog (%s); playing on", SDL_GetError());
        return false;
    }
    return chosen == Quit;
}
