// HeadlessBackend: software rendering into an in-memory surface with a virtual clock.
#include "engine/platform/sdl/HeadlessBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

// A frame is made in two steps: renderFrame stores a draw function, and readFrame runs it on the
// software renderer and copies the pixels out of the surface. start must succeed before the
// graphics or renderer accessors are used, since they dereference what it creates; create
// therefore returns only a started backend.
std::unique_ptr<HeadlessBackend> HeadlessBackend::create(const BackendOptions& options)
{
    std::unique_ptr<HeadlessBackend> backend(new HeadlessBackend(options.viewPixels));
    return backend->start(options) ? std::move(backend) : nullptr;
}

bool HeadlessBackend::start(const BackendOptions& options)
{
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Rounding can give 0 for a tiny view, so each side is at least one pixel.
    int w = std::max(1, static_cast<int>(std::lround(view_.width)));
    int h = std::max(1, static_cast<int>(std::lround(view_.height)));
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_Renderer* renderer = surface_ ? SDL_CreateSoftwareRenderer(surface_.get()) : nullptr;
    if (!renderer) {
        log("Cannot make the headless renderer of %dx%d pixels: %s", w, h, SDL_GetError());
        return false;
    }
    // The renderer draws into surface_, which is declared before it and so is destroyed after it.
    sdlRenderer_.reset(renderer, SDL_DestroyRenderer);
    renderer_ = std::make_unique<SdlRenderer>(renderer);
    graphics_ = std::make_unique<SdlGraphics>(sdlRenderer_, options.resolver);
    graphics_->setTextPixelScale(options.textPixelScale);
    return true;
}

HeadlessBackend::~HeadlessBackend() = default;

Image HeadlessBackend::readFrame()
{
    renderer_->clear(Color4B{0, 0, 0, 255});
    // The function is kept after drawing, so another readFrame draws it again; with none stored
    // the frame is plain black.
    if (pending_) {
        pending_(*renderer_);
    }
    ++framesDrawn_;
    Image image = readRendererPixels(sdlRenderer_.get(), surface_->w, surface_->h);
    if (image.empty()) {
        log("Cannot read the headless frame back: %s", SDL_GetError());
    }
    return image;
}

} // namespace engine
