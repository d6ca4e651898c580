// FrameBenchmarks: each case times single frames by hand (manual time), so that rebuilding the
// busy scene between stretches and flushing SDL's queue between submissions stay out of the figures.
#include "FrameBenchmarks.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>

#include <benchmark/benchmark.h>

#include "BusyFrame.h"
#include "FloorFrame.h"
#include "engine/render/sdl/SdlImages.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// One busy scene at a time: each harness installs its director in the one engine context.
BusyFrame& busyFrame(int coins)
{
    static std::unique_ptr<BusyFrame> scene;
    static int sceneCoins = 0;
    if (!scene || sceneCoins != coins) {
        scene.reset();
        scene = std::make_unique<BusyFrame>(coins);
        sceneCoins = coins;
    }
    return *scene;
}

bool skipUnlessReady(benchmark::State& state, BusyFrame& busy)
{
    if (!busy.ready()) {
        state.SkipWithError("level 1 could not be played to its win");
        return true;
    }
    return false;
}

// Everything but drawing: one director step inside the busy stretch.
void logicFrame(benchmark::State& state)
{
    BusyFrame& busy = busyFrame(static_cast<int>(state.range(0)));
    if (skipUnlessReady(state, busy)) {
        return;
    }
    busy.rebuild();
    for (auto _ : state) {
        if (!busy.inStretch()) {
            busy.rebuild();
        }
        Clock::time_point start = Clock::now();
        busy.step();
        state.SetIterationTime(secondsSince(start));
    }
}

// Submission benchmarks clip everything away so that the untimed flush after each submission
// rasterises almost nothing; engine and floor queue exactly the same commands either way.
class QuietTarget {
public:
    explicit QuietTarget(SDL_Renderer* renderer) : renderer_(renderer)
    {
        SDL_Rect nowhere{-2, -2, 1, 1};
        SDL_RenderSetClipRect(renderer_, &nowhere);
    }
    ~QuietTarget() { SDL_RenderSetClipRect(renderer_, nullptr); }
    QuietTarget(const QuietTarget&) = delete;
    QuietTarget& operator=(const QuietTarget&) = delete;

private:
    SDL_Renderer* renderer_;
};

// Pixels that differ between two frames (all of them when the sizes differ).
std::size_t differingPixels(const engine::Image& a, const engine::Image& b)
{
    if (a.width != b.width || a.height != b.height || a.rgba.size() != b.rgba.size()) {
        return static_cast<std::size_t>(std::max(a.width * a.height, b.width * b.height));
    }
    std::size_t count = 0;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
        count += std::memcmp(&a.rgba[i], &b.rgba[i], 4) != 0 ? 1 : 0;
    }
    return count;
}

// Engine and floor take turns within one loop, a frame each, so that both meet the same load of
// the machine; the engine's time is the case's time and the floor's the counter "floor" (µs).
void reportFloor(benchmark::State& state, double floorSeconds)
{
    state.counters[benchmark_names::floorCounter] =
        benchmark::Counter(floorSeconds * 1e6, benchmark::Counter::kAvgIterations);
}

// The engine's traversal of the frozen busy frame and its submission to the SDL renderer, beside
// the same quads with the same textures sent straight to SDL.
void submitPair(benchmark::State& state)
{
    BusyFrame& busy = busyFrame(60);
    if (skipUnlessReady(state, busy)) {
        return;
    }
    busy.freeze();
    SDL_Renderer* sdl = busy.game().backend().sdlRenderer();
    engine::Renderer& renderer = busy.game().backend().renderer();
    FloorFrame floor;
    // Labels make their text textures on their first drawing, which the capture is.
    floor.capture(busy.director());
    QuietTarget quiet(sdl);
    double floorSeconds = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        busy.director().drawScene(renderer);
        state.SetIterationTime(secondsSince(start));
        SDL_RenderFlush(sdl);
        start = Clock::now();
        floor.submit(sdl);
        floorSeconds += secondsSince(start);
        SDL_RenderFlush(sdl);
    }
    reportFloor(state, floorSeconds);
    state.counters["quads"] = static_cast<double>(floor.quadCount());
    state.counters["clips"] = floor.clipCount();
}

// A whole headless frame of the busy stretch: the step, the drawing into the 640 x 1136 software
// renderer and the pixels read back; then the floor's whole frame of the same picture: clear, the
// quads captured from that frame, read back. The last pair of pictures is compared pixel by pixel.
void framePair(benchmark::State& state)
{
    BusyFrame& busy = busyFrame(60);
    if (skipUnlessReady(state, busy)) {
        return;
    }
    busy.rebuild();
    engine::HeadlessBackend& backend = busy.game().backend();
    SDL_Renderer* sdl = backend.sdlRenderer();
    engine::Size view = backend.viewSize();
    FloorFrame floor;
    double floorSeconds = 0;
    std::size_t differing = 0;
    for (auto _ : state) {
        if (!busy.inStretch()) {
            busy.rebuild();
        }
        Clock::time_point start = Clock::now();
        busy.step();
        backend.drawFrame(busy.director());
        engine::Image pixels = backend.readFrame();
        state.SetIterationTime(secondsSince(start));
        floor.capture(busy.director());
        start = Clock::now();
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        floor.submit(sdl);
        engine::Image floorPixels =
            engine::readRendererPixels(sdl, static_cast<int>(view.width), static_cast<int>(view.height));
        floorSeconds += secondsSince(start);
        differing = differingPixels(pixels, floorPixels);
    }
    reportFloor(state, floorSeconds);
    // The comparison is fair only if the floor paints the engine's picture.
    state.counters[benchmark_names::differingCounter] = static_cast<double>(differing);
}

benchmark::internal::Benchmark* timedByHand(benchmark::internal::Benchmark* bench, int repetitions)
{
    return bench->UseManualTime()->Repetitions(repetitions)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
}

} // namespace

void registerFrameBenchmarks(int repetitions)
{
    namespace names = benchmark_names;
    timedByHand(benchmark::RegisterBenchmark(names::logic, logicFrame), repetitions)
        ->ArgName("coins")->Arg(60)->Arg(600)->Arg(6000);
    timedByHand(benchmark::RegisterBenchmark(names::submit, submitPair), repetitions);
    timedByHand(benchmark::RegisterBenchmark(names::frame, framePair), repetitions);
}
