// Report: the figures of one benchmark run against their targets, printed as a Markdown table
// (the same table docs/performance.md shows).
//
// Use: MedianCollector is passed to benchmark::RunSpecifiedBenchmarks as the display reporter;
// it prints Google Benchmark's usual lines and keeps each case's median time and counters. The other figures are
// filled in by the callers, then printTable writes everything. One thread.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "IdleRun.h"
#include "MemoryRun.h"
#include "StartupRun.h"

class MedianCollector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    // The median of a case's repetitions in microseconds ("logic/coins:60", "submit/engine").
    std::optional<double> microseconds(const std::string& name) const;
    // The median of one of its counters.
    std::optional<double> counter(const std::string& name, const std::string& counter) const;

private:
    std::map<std::string, double> medians_;
    std::map<std::string, double> counters_;
};

struct IdleRow {
    std::optional<IdleFigures> windowed;
    std::optional<int> framesDrawn;
};

struct Figures {
    const MedianCollector* frames = nullptr;
    int repetitions = 0;
    // The start-up, memory and idle runs were made (their rows are printed).
    bool childRuns = false;
    std::vector<StartupTimes> startups;
    std::optional<MemoryFigures> memory;
    std::map<std::string, IdleRow> idle; // by scene: "levels", "pause"
};

void printTable(const Figures& figures);
