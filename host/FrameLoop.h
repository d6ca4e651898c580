// FrameLoop: the frame every host runs, once a frame: the backend's pending input into the host's
// sink, the host's own per-frame work (input scripts, timers, a demo pilot), the director's step,
// and a drawing whenever the director's revision has changed since the last one drawn.
//
// Use: make it once the game has launched, then call runRealTimeFrame from the host's loop (a
// window, a phone, a browser's animation callback) and sleep, where the host can, for the seconds
// it returns; or call runFixedFrame for a virtual clock (headless runs), which neither polls nor
// draws. A screen on which nothing has changed for StillFrames frames is polled at most every
// StillInterval seconds, so a still screen costs a few wake-ups a second; input still wakes the
// host at once, and a timer on a still screen fires at most that much late. Frame thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/Director.h"
#include "engine/platform/Backend.h"

namespace host {

class FrameLoop {
public:
    // A longer gap between two real-time frames (a stalled or suspended process) is stepped as
    // one ordinary frame of this length.
    static constexpr double LongestStep = 0.25;
    static constexpr int StillFrames = 30;
    static constexpr double StillInterval = 0.05;

    // Runs before each step with the frame's dt; false ends the run: the director does not step.
    using BeforeStep = std::function<bool(double dt)>;

    // The real-time clock starts now.
    FrameLoop(engine::Backend& backend, engine::Director& director, BeforeStep beforeStep);

    // One frame stepped by the real time since the last one. Returns the seconds the host may
    // wait (for input or the next frame) before the next call; 0 or less: call again at once.
    double runRealTimeFrame(engine::BackendSink& input);
    // One frame of exactly dt seconds: no input polled, nothing drawn.
    void runFixedFrame(double dt);

    // Game time stepped so far.
    double gameSeconds() const { return gameSeconds_; }

private:
    void step(double dt);
    void drawIfChanged();

    engine::Backend& backend_;
    engine::Director& director_;
    BeforeStep beforeStep_;
    double lastFrameStart_;
    // None until the first frame is drawn.
    std::optional<std::uint64_t> drawnRevision_;
    int stillFrames_ = 0;
    double gameSeconds_ = 0;
};

} // namespace host
