// SdlWindowBackend: a real window, its renderer, events and the real clock.
#include "engine/platform/sdl/SdlWindowBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/sdl/SdlImages.h"

#include <SDL_image.h>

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

namespace {

// The shortest side of the smallest view a window can shrink to, in points.
constexpr float SmallestViewSide = 320;
// A fitted first window is at most this share of the display's usable height.
constexpr float DisplayShare = 0.9f;

// The first window's size in points: as asked, or with `fit` shrunk (same shape) to the display
// the window opens on, never below the smallest window.
Size firstWindowSize(Size asked, bool fit, Size smallest)
{
    SDL_Rect usable;
    if (!fit || SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) {
        return asked;
    }
    float height = std::min(asked.height, std::floor(static_cast<float>(usable.h) * DisplayShare));
    height = std::max(height, smallest.height);
    return Size(std::max(std::round(height * asked.width / asked.height), smallest.width), height);
}

} // namespace

bool SdlWindowBackend::start(const BackendOptions& options)
{
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log("Cannot start the video system: %s", SDL_GetError());
        return false;
    }
    videoStarted_ = true;
    if (!openWindow(options) || !makeRenderer()) {
        return false;
    }
    renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_.get());
    graphics_ = std::make_unique<SdlGraphics>(sdlRenderer_, options.resolver);
    graphics_->setTextPixelScale(options.textPixelScale);
    updateViewSize();
    startTicks_ = SDL_GetPerformanceCounter();
    return true;
}

bool SdlWindowBackend::openWindow(const BackendOptions& options)
{
    Size asked = options.viewPixels;
    if (!(asked.width >= 1 && asked.height >= 1)) {
        log("Cannot open a window of %gx%g", asked.width, asked.height);
        return false;
    }
    aspect_ = asked.width / asked.height;
    Size smallest = smallestWindowFor(aspect_, SmallestViewSide);
    Size size = firstWindowSize(asked, options.fitDisplay, smallest);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    window_ = SDL_CreateWindow("Glimmerbox", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(std::lround(size.width)), static_cast<int>(std::lround(size.height)), flags);
    if (!window_) {
        log("Cannot open the window: %s", SDL_GetError());
        return false;
    }
    setIcon(options);
    // A window asked for smaller than that keeps its size; only shrinking further is refused.
    SDL_SetWindowMinimumSize(window_, static_cast<int>(std::min(smallest.width, size.width)),
                             static_cast<int>(std::min(smallest.height, size.height)));
    return true;
}

// A missing or broken icon costs only the icon (one log line), never the window.
void SdlWindowBackend::setIcon(const BackendOptions& options)
{
    if (options.iconFile.empty()) {
        return;
    }
    std::string path = options.resolver ? options.resolver(options.iconFile) : options.iconFile;
    SurfacePtr icon(path.empty() ? nullptr : IMG_Load(path.c_str()));
    if (!icon) {
        log("Cannot load the window icon \"%s\": %s", options.iconFile.c_str(), path.empty() ? "not found" : IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(window_, icon.get());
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
            Size before = view_;
            updateViewSize();
            if (view_ != before) {
                sink.viewResized(view_);
            }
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

// The bars are cleared with the rest (clearing ignores the viewport); the window's renderer resets
// its viewport when the window changes size, so it is set again for every frame.
void SdlWindowBackend::drawPending()
{
    SDL_Rect view{static_cast<int>(placement_.view().origin.x), static_cast<int>(placement_.view().origin.y),
                  static_cast<int>(view_.width), static_cast<int>(view_.height)};
    SDL_RenderSetViewport(sdlRenderer_.get(), &view);
    renderer_->clear(Color4B{0, 0, 0, 255});
    if (last_) {
        last_(*renderer_);
    }
}

void SdlWindowBackend::updateViewSize()
{
    int pixelsWide = 0;
    int pixelsHigh = 0;
    int pointsWide = 0;
    int pointsHigh = 0;
    SDL_GetRendererOutputSize(sdlRenderer_.get(), &pixelsWide, &pixelsHigh);
    SDL_GetWindowSize(window_, &pointsWide, &pointsHigh);
    placement_ = ViewPlacement(Size(static_cast<float>(pointsWide), static_cast<float>(pointsHigh)),
                               Size(static_cast<float>(pixelsWide), static_cast<float>(pixelsHigh)), aspect_);
    input_.setPlacement(placement_);
    view_ = placement_.viewSize();
}

} // namespace engine
