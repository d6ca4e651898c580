// SdlInput: turns SDL events into BackendSink calls for the window backend.
//
// The left mouse button is the finger (id 0): down, motion while pressed, up. Escape and the
// Android back key become KeyCode::Back; other keys keep SDL's key code; key repeats are dropped.
// Minimising the window sends the application to the background, restoring it brings it back.
// Window size changes are left to the backend, which knows the renderer's pixel size.
#pragma once

#include <SDL.h>

#include "engine/platform/Backend.h"

namespace engine {

class SdlInput {
public:
    void handle(const SDL_Event& event, BackendSink& sink);
    static int keyCode(SDL_Keycode key);

private:
    void handleWindow(const SDL_WindowEvent& event, BackendSink& sink);
    void enterBackground(BackendSink& sink);
    void enterForeground(BackendSink& sink);

    bool fingerDown_ = false;
    bool background_ = false;
};

} // namespace engine
