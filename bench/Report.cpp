// Report: medians, ratios, targets and the table.
#include "Report.h"

#include <algorithm>
#include <cstdio>

#include "FrameBenchmarks.h"
#include "RedrawCheck.h"

namespace {

// While the benchmarks run, MedianCollector passes their results on to the console and keeps the
// medians under the case's name. printTable later looks them up by that name and sets them, with
// the start-up, memory and idle figures, against the limits below. A frame figure that was not
// collected leaves its row out, whereas a child run without a result is printed as missed. The
// limits appear again as text in the rows' target column, so both must change together.
constexpr double frameBudgetUs = 1e6 / 60.0;
// A share of the frame budget: 0.005 × 16667 µs is the 83 µs named in the row.
constexpr double logicShare = 0.005;
constexpr double submitRatio = 1.25;
constexpr double frameRatio = 1.10;
// Ten times the coins at linear cost would give 10 ×; the rest is a tenth of slack.
constexpr double scalingRatio = 11.0;
constexpr double startupMs = 150.0;
constexpr double peakMb = 100.0;
constexpr double growthShare = 0.05;
constexpr double idlePercent = 1.0;

const char* verdict(bool met)
{
    return met ? "met" : "**missed**";
}

void row(const std::string& figure, const std::string& measured, const std::string& target, const char* result)
{
    std::printf("| %s | %s | %s | %s |\n", figure.c_str(), measured.c_str(), target.c_str(), result);
}

// The pattern may use only floating-point conversions, so whole numbers are passed as doubles and
// shown with %.0f. Values the pattern does not use are ignored, and text beyond 159 bytes is cut
// off.
std::string format(const char* pattern, double a, double b = 0, double c = 0)
{
    char text[160];
    std::snprintf(text, sizeof text, pattern, a, b, c);
    return text;
}

// Takes a copy, so sorting leaves the caller's order alone. The list must not be empty, as n = 0
// would index before its start; 4, 1, 3, 2 gives 2.5.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void frameRows(const MedianCollector& frames)
{
    auto logic60 = frames.microseconds("logic/coins:60");
    auto logic600 = frames.microseconds("logic/coins:600");
    auto logic6000 = frames.microseconds("logic/coins:6000");
    auto submitEngine = frames.microseconds(benchmark_names::submit);
    auto submitFloor = frames.counter(benchmark_names::submit, benchmark_names::floorCounter);
    auto frameEngine = frames.microseconds(benchmark_names::frame);
    auto frameFloor = frames.counter(benchmark_names::frame, benchmark_names::floorCounter);
    if (logic60) {
        double share = *logic60 / frameBudgetUs;
        row("Logic of the busiest frame (60 coins, burst)", format("%.1f µs = %.3f %% of 16.7 ms", *logic60, share * 100),
            "≤ 0.5 % (83 µs)", verdict(share <= logicShare));
    }
    // Both numbers come from one benchmark case: the engine is its measured time, the floor a
    // counter it reports.
    if (submitEngine && submitFloor) {
        double ratio = *submitEngine / *submitFloor;
        row("Drawing: traversal + submission vs floor", format("%.1f µs vs %.1f µs = %.2f ×", *submitEngine, *submitFloor, ratio),
            "≤ 1.25 ×", verdict(ratio <= submitRatio));
    }
    if (frameEngine && frameFloor) {
        double ratio = *frameEngine / *frameFloor;
        row("Full headless frame 640 × 1136 vs floor", format("%.0f µs vs %.0f µs = %.3f ×", *frameEngine, *frameFloor, ratio),
            "≤ 1.10 ×", verdict(ratio <= frameRatio));
    }
    if (auto differing = frames.counter(benchmark_names::frame, benchmark_names::differingCounter)) {
        row("Floor paints the engine's picture", format("%.0f of the 640 × 1136 pixels differ", *differing), "0",
            verdict(*differing == 0));
    }
    if (logic60 && logic600) {
        double ratio = *logic600 / *logic60;
        row("Logic with 600 coins vs 60", format("%.1f µs = %.2f ×", *logic600, ratio), "≤ 11 ×", verdict(ratio <= scalingRatio));
    }
    if (logic600 && logic6000) {
        double ratio = *logic6000 / *logic600;
        row("Logic with 6000 coins vs 600", format("%.1f µs = %.2f ×", *logic6000, ratio), "≤ 11 ×", verdict(ratio <= scalingRatio));
    }
}

void startupRow(const std::vector<StartupTimes>& startups)
{
    if (startups.empty()) {
        row("Start-up to first drawn frame, headless", "not measured", "≤ 150 ms", "**missed**");
        return;
    }
    std::vector<double> first, whole;
    for (const StartupTimes& t : startups) {
        first.push_back(t.firstFrameMs);
        whole.push_back(t.wholeRunMs);
    }
    // The two medians are taken separately, so they may come from different runs.
    double ms = median(first);
    row("Start-up to first drawn frame, headless",
        format("%.1f ms (whole run to exit %.1f ms; median of %.0f)", ms, median(whole), static_cast<double>(first.size())),
        "≤ 150 ms", verdict(ms <= startupMs));
}

void memoryRows(const std::optional<MemoryFigures>& memory)
{
    if (!memory) {
        row("Peak resident memory, 48 levels", "not measured", "< 100 MB", "**missed**");
        return;
    }
    double peak = memory->peakKb / 1024.0;
    row("Peak resident memory, 48 levels", format("%.1f MB", peak), "< 100 MB", verdict(peak < peakMb));
    // Index 1 is level 2; measureMemory returns a value only with all 48 entries, so it exists.
    // Growth from 50 MB to 52 MB is +4.0 % and meets the target, as does any shrinking.
    double second = memory->afterLevel[1] / 1024.0;
    double last = memory->afterLevel.back() / 1024.0;
    double growth = (last - second) / second;
    row("Resident after level 48 vs after level 2", format("%.1f MB vs %.1f MB = %+.1f %%", last, second, growth * 100),
        "≤ +5 %", verdict(growth <= growthShare));
}

void idleRows(const std::map<std::string, IdleRow>& idle)
{
    for (const auto& [scene, figures] : idle) {
        std::string name = scene == "pause" ? "pause overlay" : "level list after its sweep";
        // A run that finished but was not in the wanted scene at its end counts as not measured,
        // since its CPU time would belong to another screen.
        if (figures.windowed && figures.windowed->reached) {
            const IdleFigures& w = *figures.windowed;
            row("Idle window (Xvfb), " + name, format("game %.2f %% of a core (its frame thread %.2f %%; X server %.2f %%)", w.gamePercent,
                       w.framePercent, w.serverPercent),
                "< 1 %", verdict(w.gamePercent < idlePercent));
        } else {
            row("Idle window (Xvfb), " + name, "not measured", "< 1 %", "**missed**");
        }
        std::string drawn = figures.framesDrawn ? format("%.0f of %.0f frames", *figures.framesDrawn, redrawCheckFrames)
                                                : std::string("not reached");
        // An empty optional is not equal to 0, so a screen that was not reached reads as missed.
        row("Frames drawn while still, " + name, drawn, "0", verdict(figures.framesDrawn == 0));
    }
}

} // namespace

void MedianCollector::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // Repetitions also arrive as single runs and as other aggregates such as mean and stddev;
        // just the median is kept.
        if (run.aggregate_name != "median" || run.error_occurred) {
            continue;
        }
        // Built from two parts, "logic" and "coins:60" giving "logic/coins:60", because the
        // library's full name can also carry settings such as the repetition count, which the
        // lookups do not include.
        std::string name = run.run_name.function_name;
        if (!run.run_name.args.empty()) {
            name += "/" + run.run_name.args;
        }
        for (const auto& [counter, value] : run.counters) {
            counters_[name + "." + counter] = value.value;
        }
        // The multipliers are units per second, so a median of 2500 ns becomes 2500 × 1e6 / 1e9 =
        // 2.5 µs. This is wall-clock time, not CPU time.
        medians_[name] = run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kMicrosecond) /
                         benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
}

std::optional<double> MedianCollector::microseconds(const std::string& name) const
{
    auto found = medians_.find(name);
    return found == medians_.end() ? std::nullopt : std::optional<double>(found->second);
}

std::optional<double> MedianCollector::counter(const std::string& name, const std::string& counter) const
{
    auto found = counters_.find(name + "." + counter);
    return found == counters_.end() ? std::nullopt : std::optional<double>(found->second);
}

void printTable(const Figures& figures)
{
    std::printf("\nEach frame figure is the median of %d repetitions; engine and floor ran side by side in this run.\n\n",
                figures.repetitions);
    std::printf("| Figure | Measured | Target | Result |\n|---|---|---|---|\n");
    frameRows(*figures.frames);
    // Without this return, child runs that were skipped on purpose would be listed as missed.
    if (!figures.childRuns) {
        return;
    }
    startupRow(figures.startups);
    memoryRows(figures.memory);
    idleRows(figures.idle);
}
