// FrameTimes: the length of each frame for runs without a real clock (headless runs, tests): a
// fixed step, or a seeded jitter between two lengths such as a real window gives (16.7 ms, then
// 25 ms, then 9 ms). The same pattern and seed give the same steps, bit for bit.
//
// Patterns: "1/60" (a fraction of a second), "0.02" (seconds), "20ms", and "12-25ms" (each frame
// drawn uniformly between the two, in whole microseconds).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Random.h"

namespace engine {

class FrameTimes {
public:
    static constexpr double sixtieth = 1.0 / 60.0;

    static FrameTimes fixed(double seconds);
    static FrameTimes jitter(double shortest, double longest, std::uint32_t seed);
    // Nothing when the pattern cannot be read or gives a step outside (0, 1] s.
    static std::optional<FrameTimes> parse(std::string_view pattern, std::uint32_t seed);

    // The next frame's step.
    float next();
    bool isFixed() const { return shortest_ == longest_; }
    // The pattern as parse() reads it.
    std::string describe() const;

private:
    FrameTimes(double shortest, double longest, std::uint32_t seed);

    double shortest_;
    double longest_;
    Random random_;
};

} // namespace engine
