// WindowGame: the game launched on a window backend that fills a phone's screen or a page's
// canvas: the entry hook, the director, the window, the application's launch, and the shared
// frame loop over them, released in reverse order. The desktop's run launches its own way, as it
// also runs headless. Frame thread only.
#pragma once

#include <memory>

#include "engine/core/Director.h"
#include "engine/platform/sdl/SdlWindowBackend.h"
#include "engine/render/Graphics.h"
#include "host/FrameLoop.h"
#include "host/GameInput.h"

namespace host {

class WindowGame {
public:
    WindowGame() = default;
    ~WindowGame();
    WindowGame(const WindowGame&) = delete;
    WindowGame& operator=(const WindowGame&) = delete;

    // Launches the game; `input` hears the window's first size. False, with one line naming
    // `surface`, when it cannot be drawn on, or when the launch fails.
    bool launch(engine::PathResolver resolver, bool fullscreen, GameInput& input, const char* surface);

    // Both only after a launch that succeeded.
    engine::SdlWindowBackend& backend() { return *backend_; }
    FrameLoop& loop() { return *loop_; }

private:
    // Declared before the director: the director's scenes hold the backend's textures.
    std::unique_ptr<engine::SdlWindowBackend> backend_;
    std::unique_ptr<engine::Director> director_;
    std::unique_ptr<FrameLoop> loop_;
};

} // namespace host
