// ExitDialog: the desktop's exit dialog, a modal question over the window: "Quit Glimmerbox?"
// with the buttons Quit and Keep playing. Return chooses Quit; Escape, or closing the box, keeps
// playing, and so does a box that cannot be shown (one log line), so a player never loses the
// game to a failed dialog.
//
// Use: ExitDialog().askToQuit(window) on the frame thread; it returns when the player has
// answered. Tests give a stand-in for SDL_ShowMessageBox.
#pragma once

#include <functional>

#include <SDL.h>

class ExitDialog {
public:
    // SDL_ShowMessageBox's signature: the box, and where the chosen button's id goes (-1 when
    // the box was closed); 0 on success.
    using ShowMessageBox = std::function<int(const SDL_MessageBoxData*, int*)>;
    enum Button { KeepPlaying = 0, Quit = 1 };

    explicit ExitDialog(ShowMessageBox show = SDL_ShowMessageBox) : show_(std::move(show)) {}

    // Asks over `parent` (null: a box of its own); true when the player chose Quit.
    bool askToQuit(SDL_Window* parent) const;

private:
    ShowMessageBox show_;
};
