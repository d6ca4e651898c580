// FrameBenchmarks: each case times single frames by hand (manual time), so that rebuilding the
// busy scene between stretches and flushing SDL's queue between submissions stay out of the figures.
#include "FrameBenchmarks.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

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

// The engine's traversal of the frozen busy frame and its submission to the SDL renderer.
void submitEngine(benchmark::State& state)
{
    BusyFrame& busy = busyFrame(60);
    if (skipUnlessReady(state, busy)) {
        return;
    }
    busy.freeze();
    SDL_Renderer* sdl = busy.game().backend().sdlRenderer();
    engine::Renderer& renderer = busy.game().backend().renderer();
    QuietTarget quiet(sdl);
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        busy.director().drawScene(renderer);
        state.SetIterationTime(secondsSince(start));
        SDL_RenderFlush(sdl);
    }
}

// The same quads with the same textures, straight to SDL.
void submitFloor(benchmark::State& state)
{
    BusyFrame& busy = busyFrame(60);
    if (skipUnlessReady(state, busy)) {
        return;
    }
    busy.freeze();
    FloorFrame floor;
    floor.capture(busy.director());
    SDL_Renderer* sdl = busy.game().backend().sdlRenderer();
    QuietTarget quiet(sdl);
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        floor.submit(sdl);
        state.SetIterationTime(secondsSince(start));
        SDL_RenderFlush(sdl);
    }
    state.counters["quads"] = static_cast<double>(floor.quadCount());
    state.counters["clips"] = floor.clipCount();
}

// A whole headless frame of the busy stretch: the step, the drawing into the 640 x 1136 software
// renderer and the pixels read back.
void frameEngine(benchmark::State& state)
{
    BusyFrame& busy = busyFrame(60);
    if (skipUnlessReady(state, busy)) {
        return;
    }
    busy.rebuild();
    engine::HeadlessBackend& backend = busy.game().backend();
    for (auto _ : state) {
        if (!busy.inStretch()) {
            busy.rebuild();
        }
        Clock::time_point start = Clock::now();
        busy.step();
        backend.drawFrame(busy.director());
        engine::Image pixels = backend.readFrame();
        state.SetIterationTime(secondsSince(start));
        benchmark::DoNotOptimize(pixels);
    }
}

// The floor's whole frame over the same stretch: clear, the captured quads of that frame, read back.
void frameFloor(benchmark::State& state)
{
    BusyFrame& busy = busyFrame(60);
    if (skipUnlessReady(state, busy)) {
        return;
    }
    busy.rebuild();
    std::vector<FloorFrame> floors(BusyFrame::stretchFrames);
    for (FloorFrame& floor : floors) {
        busy.step();
        floor.capture(busy.director());
    }
    SDL_Renderer* sdl = busy.game().backend().sdlRenderer();
    engine::Size view = busy.game().backend().viewSize();
    std::size_t next = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        floors[next].submit(sdl);
        engine::Image pixels =
            engine::readRendererPixels(sdl, static_cast<int>(view.width), static_cast<int>(view.height));
        state.SetIterationTime(secondsSince(start));
        benchmark::DoNotOptimize(pixels);
        next = (next + 1) % floors.size();
    }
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
    timedByHand(benchmark::RegisterBenchmark(names::submitEngine, submitEngine), repetitions);
    timedByHand(benchmark::RegisterBenchmark(names::submitFloor, submitFloor), repetitions);
    timedByHand(benchmark::RegisterBenchmark(names::frameEngine, frameEngine), repetitions);
    timedByHand(benchmark::RegisterBenchmark(names::frameFloor, frameFloor), repetitions);
}
