// SdlWindowBackend: a real window, its renderer, events and the real clock.
#include "engine/platform/sdl/SdlWindowBackend.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/sdl/SdlImages.h"

namespace engine {

std::unique_ptr<SdlWindowBackend> SdlWindowBackend::create(const BackendOptions& options)
{
    std::unique_ptr<SdlWindowBackend> backend(new SdlWindowBackend());
    return backend->start(options) ? std::move(backend) : nullptr;
}

SdlWindowBackend::~SdlWindowBackend()
{
    graphics_.reset();
    renderer_.reset();
    sdlRenderer_.reset();
    if (window_) {
        SDL_DestroyWindow(window_);
    }
    if (videoStarted_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool SdlWindowBackend::start(const BackendOptions& options)
{
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log("Cannot start the video system: %s", SDL_GetError());
        return false;
    }
    videoStarted_ = true;
    int w = static_cast<int>(std::lround(options.viewPixels.width));
    int h = static_cast<int>(std::lround(options.viewPixels.height));
    window_ = SDL_CreateWindow("Glimmerbox", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        log("Cannot open the window: %s", SDL_GetError());
        return false;
    }
    if (!makeRenderer()) {
        return false;
    }
    renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_.get());
    graphics_ = std::make_unique<SdlGraphics>(sdlRenderer_, options.resolver);
    graphics_->setTextPixelScale(options.textPixelScale);
    updateViewSize();
    startTicks_ = SDL_GetPerformanceCounter();
    return true;
}

bool SdlWindowBackend::makeRenderer()
{
    const Uint32 accelerated = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE;
    SDL_Renderer* renderer = SDL_CreateRenderer(window_, -1, accelerated);
    accelerated_ = renderer != nullptr;
    if (!renderer) {
        renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!renderer) {
        log("Cannot make a renderer for the window: %s", SDL_GetError());
        return false;
    }
    sdlRenderer_.reset(renderer, SDL_DestroyRenderer);
    return true;
}

void SdlWindowBackend::pollEvents(BackendSink& sink)
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            updateViewSize();
            sink.viewResized(view_);
        } else {
            input_.handle(event, sink);
        }
    }
}

double SdlWindowBackend::clockSeconds() const
{
    return static_cast<double>(SDL_GetPerformanceCounter() - startTicks_) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlWindowBackend::renderFrame(DrawFunction draw)
{
    last_ = std::move(draw);
    drawPending();
    SDL_RenderPresent(sdlRenderer_.get());
}

// What a presented back buffer holds afterwards is undefined, so the frame is drawn again, read
// before it is shown, and shown again.
Image SdlWindowBackend::readFrame()
{
    drawPending();
    Image image = readRendererPixels(sdlRenderer_.get(), static_cast<int>(view_.width), static_cast<int>(view_.height));
    if (image.empty()) {
        log("Cannot read the window's frame back: %s", SDL_GetError());
    }
    SDL_RenderPresent(sdlRenderer_.get());
    return image;
}

void SdlWindowBackend::drawPending()
{
    renderer_->clear(Color4B{0, 0, 0, 255});
    if (last_) {
        last_(*renderer_);
    }
}

void SdlWindowBackend::updateViewSize()
{
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(sdlRenderer_.get(), &w, &h);
    view_ = Size(static_cast<float>(w), static_cast<float>(h));
}

} // namespace engine
