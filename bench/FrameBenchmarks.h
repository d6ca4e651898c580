// FrameBenchmarks: the Google Benchmark cases over the busiest frame: logic with 60, 600 and 6000
// coins, the engine's submission and full headless frame, each beside the hand-written floor.
//
// Use: registerFrameBenchmarks() once before benchmark::RunSpecifiedBenchmarks; the cases share
// one busy scene per coin count, made on first use. Their names are below. Frame thread
// only.
#pragma once

namespace benchmark_names {

// The logic case runs with the coin count as argument: "logic/coins:60".
inline constexpr const char* logic = "logic";
inline constexpr const char* submitEngine = "submit/engine";
inline constexpr const char* submitFloor = "submit/floor";
inline constexpr const char* frameEngine = "frame/engine";
inline constexpr const char* frameFloor = "frame/floor";

} // namespace benchmark_names

void registerFrameBenchmarks(int repetitions);
