// Backend: the window (or its headless stand-in) that the launcher's loop and the tests run on:
// view size, input and life-cycle events, the clock, drawing a frame and reading it back.
//
// Use: make a backend (SdlWindowBackend or HeadlessBackend), install its graphics() into the
// engine context, then each frame: pollEvents(sink), director.step(dt), drawFrame(director). The
// backend owns its Graphics and Renderer; textures made by its Graphics must not be drawn by
// another backend. Frame thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Director.h"
#include "engine/core/Geometry.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

namespace engine {

// Receives what pollEvents found. Positions are view pixels, y down; key codes are KeyCode
// values (the back key is KeyCode::Back) or the backend's own numbers for other keys.
class BackendSink {
public:
    virtual ~BackendSink() = default;

    // Each does nothing unless overridden.
    virtual void touchDown(int /*id*/, Vec2 /*viewPixel*/) {}
    virtual void touchMove(int /*id*/, Vec2 /*viewPixel*/) {}
    virtual void touchUp(int /*id*/, Vec2 /*viewPixel*/) {}
    // The system took the touch away (no touch-up will come for it).
    virtual void touchCancel(int /*id*/, Vec2 /*viewPixel*/) {}
    virtual void keyDown(int /*code*/) {}
    virtual void keyUp(int /*code*/) {}
    // A turn of the mouse wheel: notches, positive away from the player.
    virtual void mouseScrolled(Vec2 /*viewPixel*/, float /*notches*/) {}
    virtual void enteredBackground() {}
    virtual void willEnterForeground() {}
    virtual void quitRequested() {}
    virtual void viewResized(Size /*pixels*/) {}
};

// What every backend is made with.
struct BackendOptions {
    Size viewPixels{640, 1136};
    // Finds picture and font files for the Graphics service; an empty function takes names as paths.
    PathResolver resolver;
    // Text is rasterised at design size times this, for sharp text on big views.
    float textPixelScale = 1.0f;
    // A window only. Its view keeps the shape of viewPixels in any window size; the first window
    // is viewPixels in points, or with fitDisplay no higher than 90 % of the display's usable
    // height (same shape); fullscreen fills the screen from the start.
    bool fitDisplay = false;
    bool fullscreen = false;
    // A window only: the picture file (found through the resolver) of its icon; empty: none.
    std::string iconFile{};
};

class Backend {
public:
    using DrawFunction = std::function<void(Renderer&)>;

    virtual ~Backend() = default;

    virtual Size viewSize() const = 0;
    // Hands every pending event to the sink.
    virtual void pollEvents(BackendSink& sink) = 0;
    // Seconds since the backend was made: real time for a window, the virtual clock headless.
    virtual double clockSeconds() const = 0;

    // A frame: clear to black, then `draw`. A window draws and shows it at once; headless keeps
    // `draw` and runs it only when readFrame asks for the picture (what it draws must stay alive
    // until then).
    virtual void renderFrame(DrawFunction draw) = 0;
    // The last frame's pixels (drawn now from the last renderFrame's function).
    virtual Image readFrame() = 0;

    virtual Graphics& graphics() = 0;
    virtual Renderer& renderer() = 0;

    // A frame of the director's running scene.
    void drawFrame(Director& director)
    {
        renderFrame([&director](Renderer& renderer) { director.drawScene(renderer); });
    }
};

} // namespace engine
