// SdlWindowBackend: the Backend of the desktop: a resizable window titled "Glimmerbox" drawn
// with SDL's accelerated renderer (vsync where available), or its software renderer otherwise.
// The view keeps the shape it was made with in any window size, full screen and on high-DPI
// screens: it is centred with black bars beside it or above and below (see ViewPlacement), and
// the window cannot shrink below a view whose short side is 320 points (320 x 568 in portrait).
//
// Use: SdlWindowBackend::create(options) (null, with one log line, when no window can be
// opened); install graphics() in the engine context; each frame pollEvents, step the director,
// drawFrame. The backend owns the window, renderer and graphics; it starts SDL's video on
// creation and stops it when destroyed. Frame thread only (SDL's main thread).
#pragma once

#include <memory>

#include <SDL.h>

#include "engine/platform/Backend.h"
#include "engine/platform/ViewPlacement.h"
#include "engine/platform/sdl/SdlInput.h"
#include "engine/render/sdl/SdlGraphics.h"
#include "engine/render/sdl/SdlRenderer.h"

namespace engine {

class SdlWindowBackend : public Backend {
public:
    static std::unique_ptr<SdlWindowBackend> create(const BackendOptions& options = {});
    ~SdlWindowBackend() override;
    SdlWindowBackend(const SdlWindowBackend&) = delete;
    SdlWindowBackend& operator=(const SdlWindowBackend&) = delete;

    Size viewSize() const override { return view_; }
    void pollEvents(BackendSink& sink) override;
    double clockSeconds() const override;

    void renderFrame(DrawFunction draw) override;
    Image readFrame() override;

    Graphics& graphics() override { return *graphics_; }
    SdlGraphics& sdlGraphics() { return *graphics_; }
    Renderer& renderer() override { return *renderer_; }
    SDL_Window* window() const { return window_; }
    // Where the view sits in the window's drawable pixels.
    const ViewPlacement& placement() const { return placement_; }
    // Whether the renderer in use is the accelerated one.
    bool accelerated() const { return accelerated_; }

private:
    SdlWindowBackend() = default;
    bool start(const BackendOptions& options);
    bool openWindow(const BackendOptions& options);
    void setIcon(const BackendOptions& options);
    bool makeRenderer();
    void drawPending();
    void updateViewSize();

    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    std::shared_ptr<SDL_Renderer> sdlRenderer_;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<SdlGraphics> graphics_;
    SdlInput input_;
    float aspect_ = 1;
    ViewPlacement placement_;
    Size view_;
    bool accelerated_ = false;
    Uint64 startTicks_ = 0;
    DrawFunction last_;
};

} // namespace engine
