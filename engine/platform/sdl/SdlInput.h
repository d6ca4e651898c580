// SdlInput: turns SDL events into BackendSink calls for the window backend.
//
// The left mouse button is the finger (id 0): down, motion while pressed, up, in view pixels of
// the placement the backend gives. A press in the bars beside the view reaches nothing, nor do
// its moves and release; a finger pressed in the view that moves out stays at its edge. The
// wheel's turns over the view are passed on in notches, positive away from the player. Escape and the
// Android back key become KeyCode::Back; other keys keep SDL's key code; key repeats are dropped.
// Minimising or hiding the window (a browser tab put away) sends the application to the
// background, restoring or showing it brings it back.
// A finger held while the window loses the focus or goes to the background is cancelled there: its
// release may never reach the window.
// Window size changes are left to the backend, which knows the renderer's pixel size.
#pragma once

#include <SDL.h>

#include "engine/platform/Backend.h"
#include "engine/platform/ViewPlacement.h"

namespace engine {

class SdlInput {
public:
    void handle(const SDL_Event& event, BackendSink& sink);
    static int keyCode(SDL_Keycode key);
    // Where the view sits in the window from now on.
    void setPlacement(const ViewPlacement& placement) { placement_ = placement; }

private:
    void handleWindow(const SDL_WindowEvent& event, BackendSink& sink);
    void wheel(const SDL_MouseWheelEvent& event, BackendSink& sink);
    void enterBackground(BackendSink& sink);
    void enterForeground(BackendSink& sink);
    void cancelFinger(BackendSink& sink);

    ViewPlacement placement_;
    bool fingerDown_ = false;
    Vec2 fingerAt_;
    bool background_ = false;
};

} // namespace engine
