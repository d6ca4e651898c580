// StartupRun: the launcher's start-up, headless, from the moment its process is started to its
// first drawn frame, and to the end of the whole run (first frame, picture written, clean exit).
//
// The child plays a two-line script: after the first frame it takes a screenshot into a named
// pipe that this process watches; the child opens the pipe once the frame is drawn and read
// back, before encoding the picture, so the moment of that open is the first frame's. Each run starts from an empty data folder, as a first launch does.
#pragma once

#include <optional>
#include <string>

struct StartupTimes {
    double firstFrameMs = 0;
    double wholeRunMs = 0;
};

// None (with one log line) when the launcher did not deliver a frame within a few seconds.
std::optional<StartupTimes> measureStartup(const std::string& launcher, const std::string& scratchDir, int run);
