// The benchmark program: frame benchmarks beside the floor, then start-up, memory and idle runs in
// child processes, then the table (--frames-only, given last, leaves the child runs out). `--memory-run` and `--idle-run SCENE` are its child modes.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "FrameBenchmarks.h"
#include "GameHarness.h"
#include "IdleRun.h"
#include "MemoryRun.h"
#include "RedrawCheck.h"
#include "Report.h"
#include "StartupRun.h"

namespace {

constexpr int repetitions = 5;
constexpr int startupRuns = 7;

Figures measureOutsideFrames(const MedianCollector& frames)
{
    Figures figures;
    figures.frames = &frames;
    figures.repetitions = repetitions;
    figures.childRuns = true;
    test::TempFolder scratch;
    std::string launcher = std::string(GB_BIN_DIR) + "/glimmerbox";
    std::fprintf(stderr, "bench: start-up, %d runs\n", startupRuns);
    for (int run = 0; run < startupRuns; ++run) {
        if (std::optional<StartupTimes> times = measureStartup(launcher, scratch.path(), run)) {
            figures.startups.push_back(*times);
        }
    }
    std::fprintf(stderr, "bench: memory over 48 levels\n");
    figures.memory = measureMemory();
    for (const char* scene : {"levels", "pause"}) {
        std::fprintf(stderr, "bench: idle window, %s\n", scene);
        figures.idle[scene] = IdleRow{measureIdle(scene), framesDrawnWhileStill(scene)};
    }
    return figures;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--memory-run") == 0) {
        return runMemoryChild();
    }
    if (argc >= 3 && std::strcmp(argv[1], "--idle-run") == 0) {
        return runIdleChild(argv[2]);
    }
    // --frames-only: the frame benchmarks and their rows, without the child runs.
    bool framesOnly = argc >= 2 && std::strcmp(argv[argc - 1], "--frames-only") == 0;
    argc -= framesOnly ? 1 : 0;
    // Repetitions of the cases take turns, so a change in the machine's load falls on engine and
    // floor alike.
    std::vector<char*> arguments(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    registerFrameBenchmarks(repetitions);
    MedianCollector frames;
    benchmark::RunSpecifiedBenchmarks(&frames);
    Figures figures;
    if (framesOnly) {
        figures.frames = &frames;
        figures.repetitions = repetitions;
    } else {
        figures = measureOutsideFrames(frames);
    }
    printTable(figures);
    benchmark::Shutdown();
    return 0;
}
