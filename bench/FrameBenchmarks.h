// FrameBenchmarks: the Google Benchmark cases over the busiest frame: logic with 60, 600 and 6000
// coins, the engine's submission and full headless frame, each taking turns with the hand-written floor.
//
// Use: registerFrameBenchmarks() once before benchmark::RunSpecifiedBenchmarks; the cases share
// one busy scene per coin count, made on first use. Their names are below. Frame thread
// only.
#pragma once

namespace benchmark_names {

// The logic case runs with the coin count as argument: "logic/coins:60".
inline constexpr const char* logic = "logic";
// Engine and floor side by side: the case's time is the engine's, this counter the floor's (µs).
inline constexpr const char* submit = "submit";
inline constexpr const char* frame = "frame";
inline constexpr const char* floorCounter = "floor";
// The frame case also counts the pixels in which the floor's picture differs from the engine's.
inline constexpr const char* differingCounter = "differing";

} // namespace benchmark_names

void registerFrameBenchmarks(int repetitions);
