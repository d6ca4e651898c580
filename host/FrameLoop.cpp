// The shared frame: input, the host's work, the step, the drawing and the still-screen pace.
#include "host/FrameLoop.h"

#include <algorithm>

namespace host {

FrameLoop::FrameLoop(engine::Backend& backend, engine::Director& director, BeforeStep beforeStep)
    : backend_(backend), director_(director), beforeStep_(std::move(beforeStep)),
      lastFrameStart_(backend.clockSeconds())
{
}

double FrameLoop::runRealTimeFrame(engine::BackendSink& input)
{
    // Taken before polling, so the time spent on input, step and drawing counts towards the
    // interval.
    double start = backend_.clockSeconds();
    backend_.pollEvents(input);
    // After a 2 second stall the game advances 0.25 seconds and the rest is dropped.
    step(std::min(start - lastFrameStart_, LongestStep));
    lastFrameStart_ = start;
    drawIfChanged();

    double interval = std::max(director_.getAnimationInterval(), 0.001);
    if (stillFrames_ >= StillFrames) {
        interval = std::max(interval, StillInterval);
    }
    // With a 16 ms interval and 5 ms of work this gives 11 ms; work longer than the interval makes
    // it negative.
    return start + interval - backend_.clockSeconds();
}

void FrameLoop::runFixedFrame(double dt)
{
    step(dt);
}

void FrameLoop::step(double dt)
{
    // A refused step leaves the game time unchanged too.
    if (!beforeStep_(dt)) {
        return;
    }
    director_.step(static_cast<float>(dt));
    gameSeconds_ += dt;
}

void FrameLoop::drawIfChanged()
{
    // An empty drawnRevision_ equals no revision, so the first frame is drawn whatever the
    // director's count.
    if (drawnRevision_ == director_.revision()) {
        ++stillFrames_;
        return;
    }
    drawnRevision_ = director_.revision();
    stillFrames_ = 0;
    backend_.drawFrame(director_);
}

} // namespace host
