// FramePatterns: the frame steps that timing tests run over: fixed 1/60, 1/50 and 1/30 s and seeded
// uneven steps, since a real window and a phone step whatever time has passed.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/FrameTimes.h"

namespace test {

struct FramePattern {
    std::string name;
    engine::FrameTimes times;
};

inline void PrintTo(const FramePattern& pattern, std::ostream* out)
{
    *out << pattern.name;
}

inline const std::vector<FramePattern>& framePatterns()
{
    static const std::vector<FramePattern> patterns{
        {"At60Hz", engine::FrameTimes::fixed(1.0f / 60.0f)},
        {"At50Hz", engine::FrameTimes::fixed(1.0f / 50.0f)},
        {"At30Hz", engine::FrameTimes::fixed(1.0f / 30.0f)},
        {"Jitter9To33ms", engine::FrameTimes::jitter(0.009, 0.033, 7)},
        {"Jitter12To25ms", engine::FrameTimes::jitter(0.012, 0.025, 1234)},
    };
    return patterns;
}

} // namespace test
