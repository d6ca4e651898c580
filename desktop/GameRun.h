// GameRun: one run of the game from the launcher: the platform services, the entry hook and the
// launch, then the frame loop in a window or headless, with the input script and the host
// stand-in, until the run ends.
//
// Headless runs step a virtual clock by exactly 1/60 s a frame, as fast as the machine goes, and
// draw only for screenshots; they end with the script (or at --quit-after). Windowed runs step by
// real time, draw only when the director's revision has changed, and wait for events or for
// the next frame instead of spinning; they end when the window closes, at the host's exit
// dialog, on a script's `quit` or at --quit-after. Frame thread only.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "desktop/DemoPilot.h"
#include "desktop/DesktopKeys.h"
#include "desktop/GameServices.h"
#include "desktop/Options.h"
#include "desktop/Script.h"
#include "desktop/ScriptPlayer.h"
#include "engine/core/Director.h"
#include "engine/platform/Backend.h"
#include "engine/platform/sdl/HeadlessBackend.h"

class GameRun : private engine::BackendSink {
public:
    GameRun(const Options& options, std::vector<ScriptCommand> script);
    ~GameRun() override;
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // Runs to the end; 0 after a normal run, 1 when the game cannot start.
    int run();
    engine::Store& store() { return services_.store(); }

private:
    bool start();
    void runHeadless();
    void runWindowed();
    // One frame of dt seconds: the script's due commands, the host, the director.
    void frame(double dt);
    bool finished() const;
    void waitForNextFrame(double frameStart, bool still);

    void touchDown(int id, engine::Vec2 viewPixel) override;
    void touchMove(int id, engine::Vec2 viewPixel) override;
    void touchUp(int id, engine::Vec2 viewPixel) override;
    void keyDown(int code) override;
    void keyUp(int code) override;
    void enteredBackground() override;
    void willEnterForeground() override;
    void quitRequested() override;
    void viewResized(engine::Size pixels) override;

    Options options_;
    std::vector<ScriptCommand> commands_;
    GameServices services_;
    // Declared before the director: the director's scenes hold the backend's textures.
    std::unique_ptr<engine::Backend> backend_;
    engine::HeadlessBackend* headless_ = nullptr;
    std::unique_ptr<engine::Director> director_;
    std::unique_ptr<ScriptPlayer> script_;
    std::unique_ptr<DesktopKeys> keys_;
    std::unique_ptr<DemoPilot> demo_;
    SDL_Window* window_ = nullptr;
    double gameSeconds_ = 0;
    bool quit_ = false;
};
