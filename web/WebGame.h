// WebGame: the game on a web page: the platform services over the page's folders (the store in
// the IndexedDB-backed /data, the packaged files under /assets), the window backend on the page's
// canvas, the game's launch, and the hosts' shared frame loop, run once per animation frame of
// the browser. A still screen is polled only as often as the frame loop asks.
//
// Use: make one after the page has loaded /data, start() it, then call animationFrame() from the
// browser's main loop. Lives until the page goes. Frame thread only (the page's one thread).
#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "engine/platform/Store.h"
#include "host/EngineServices.h"
#include "host/GameInput.h"
#include "host/WindowGame.h"
#include "web/PageHost.h"

namespace web {

class WebGame : private host::GameInput {
public:
    explicit WebGame(std::uint32_t seed);
    ~WebGame() override;
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;

    // Launches the game; false (with a log line) when the canvas cannot be drawn on.
    bool start();
    void animationFrame();
    // The phone's back gesture: the back key pressed and released.
    void backGesture();
    // The page hidden or shown: the game goes to the background or comes back, at once (a hidden
    // page gets no animation frames), once per change.
    void visibilityChanged(bool hidden);
    engine::Store& store() { return services_.store(); }
    // How long the work of the last frames stepped took (input, step and drawing, as far as the
    // page's thread does it), in milliseconds, oldest first: for the web benchmark.
    const std::deque<double>& frameCosts() const { return frameCosts_; }

private:
    // SDL's own hidden and shown events would arrive only with the next animation frame, after
    // the page has been shown again: the page's word (visibilityChanged) is the one that counts.
    void enteredBackground() override {}
    void willEnterForeground() override {}

    host::EngineServices services_;
    PageHost host_;
    host::WindowGame window_;
    double nextFrameDue_ = 0;
    std::deque<double> frameCosts_;
    bool drawnOnce_ = false;
    bool background_ = false;
};

} // namespace web
