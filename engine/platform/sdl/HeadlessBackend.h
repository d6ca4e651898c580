// HeadlessBackend: a Backend without a window, drawing with SDL's software renderer into memory.
//
// Use: HeadlessBackend::create with the view size and resolver; install graphics() in the engine context. Its
// clock moves only through advanceClock; it has no input of its own (tests and scripts call the
// director directly). renderFrame only keeps the draw function: pixels are made when readFrame
// asks for them, so logic-only runs cost no drawing. No video driver is needed. Frame thread only.
#pragma once

#include <memory>

#include <SDL.h>

#include "engine/platform/Backend.h"
#include "engine/render/sdl/SdlGraphics.h"
#include "engine/render/sdl/SdlImages.h"
#include "engine/render/sdl/SdlRenderer.h"

namespace engine {

class HeadlessBackend : public Backend {
public:
    // null (with one log line) when SDL cannot make the software renderer.
    static std::unique_ptr<HeadlessBackend> create(const BackendOptions& options = {});
    ~HeadlessBackend() override;
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    Size viewSize() const override { return view_; }
    void pollEvents(BackendSink& /*sink*/) override {}
    double clockSeconds() const override { return clock_; }
    void advanceClock(double seconds) { clock_ += seconds; }

    void renderFrame(DrawFunction draw) override { pending_ = std::move(draw); }
    Image readFrame() override;
    // How many frames were actually drawn (each readFrame draws one).
    int framesDrawn() const { return framesDrawn_; }

    Graphics& graphics() override { return *graphics_; }
    SdlGraphics& sdlGraphics() { return *graphics_; }
    // The software renderer itself, for drawing that bypasses the engine (benchmark floors).
    SDL_Renderer* sdlRenderer() const { return sdlRenderer_.get(); }
    Renderer& renderer() override { return *renderer_; }

private:
    explicit HeadlessBackend(Size view) : view_(view) {}
    bool start(const BackendOptions& options);

    Size view_;
    double clock_ = 0.0;
    SurfacePtr surface_;
    std::shared_ptr<SDL_Renderer> sdlRenderer_;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<SdlGraphics> graphics_;
    DrawFunction pending_;
    int framesDrawn_ = 0;
};

} // namespace engine
