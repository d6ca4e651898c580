// IdleRun: the CPU an idle windowed screen costs: the real launcher loop in a window on a
// virtual X server (Xvfb), brought by a script to a screen that then stays still (the level list
// after its sweep, or the pause overlay), with getrusage CPU time taken over a few idle seconds.
//
// The child mode (runIdleChild, selected by --idle-run SCENE) runs the loop and prints
// "cpu SECONDS WALL_SECONDS", "frame SECONDS" (the frame thread) and "reached 0|1"; measureIdle starts a private Xvfb and that child,
// and also reads the X server's own CPU time over the same seconds. SCENE is "levels" or "pause".
#pragma once

#include <optional>
#include <string>

struct IdleFigures {
    std::string screen;   // the screen that should be still
    bool reached = false; // it was in the running scene at the end
    double gamePercent = 0;   // of one core, the game process
    double framePercent = 0;  // of one core, its frame thread alone (the loop, without sound)
    double serverPercent = 0; // of one core, the X server
};

int runIdleChild(const std::string& scene);
// None (with one log line) when no X server could be started or the run failed.
std::optional<IdleFigures> measureIdle(const std::string& scene);
