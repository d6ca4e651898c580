// MemoryRun: resident memory over a scripted run of all 48 levels, played through touches on the
// headless game harness in a process of its own (so nothing else has touched its memory).
//
// The child mode (runMemoryChild, selected by the program's --memory-run flag) plays every level
// from a fresh store kept in a file and prints one line per level, "level N RSS_KB", then
// "peak PEAK_KB"; measureMemory starts that child and reads its lines.
#pragma once

#include <optional>
#include <vector>

struct MemoryFigures {
    // Resident kilobytes after each level, index 0 for level 1.
    std::vector<long> afterLevel;
    long peakKb = 0;
};

// The child's side; returns the process exit status.
int runMemoryChild();
// None (with one log line) when the child did not play all levels.
std::optional<MemoryFigures> measureMemory();
