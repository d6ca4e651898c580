// GameRun: one run of the game from the launcher: the platform services, the entry hook and the
// launch, then the hosts' shared frame loop (host/FrameLoop) in a window or headless, with the
// input script, the demo pilot and the host stand-in as its per-frame work, until the run ends.
//
// Headless runs step a virtual clock by exactly 1/60 s a frame (or the --frame-times pattern, or a
// recording's own steps), as fast as the machine goes, and
// draw only for screenshots; they end with the script (or at --quit-after). Windowed runs step by
// real time, draw only when the director's revision has changed, and sleep until input or the
// next frame instead of spinning; they end when the window closes, when the player chooses Quit
// in the exit dialog (a scripted window quits at the dialog), on a script's `quit` or at
// --quit-after. Frame thread only.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "desktop/DemoPilot.h"
#include "desktop/DesktopKeys.h"
#include "desktop/ExitDialog.h"
#include "desktop/ScreenNotice.h"
#include "desktop/GameServices.h"
#include "desktop/Options.h"
#include "desktop/RunRecorder.h"
#include "desktop/Script.h"
#include "desktop/ScriptPlayer.h"
#include "engine/core/Director.h"
#include "engine/platform/Backend.h"
#include "engine/platform/FrameTimes.h"
#include "engine/platform/sdl/HeadlessBackend.h"
#include "host/FrameLoop.h"
#include "host/GameInput.h"

class GameRun : private host::GameInput {
public:
    // exitDialog: asked whenever the game shows its exit dialog, headless or scripted too (tests);
    // without it a window the player drives asks with the message box, a scripted window quits
    // at once and a headless run only logs the call.
    GameRun(const Options& options, std::vector<ScriptCommand> script,
            std::optional<ExitDialog> exitDialog = std::nullopt);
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
    // The frame's work before the step: the script's due commands, the demo, the host; false
    // once the run is to end.
    bool beforeStep(double dt);
    bool finished() const;
    // The player's answer to the exit dialog; true (the run ends) for quit.
    bool answerExitDialog();
    // Shows a notice over the window (where a picture went).
    void notify(const std::string& text);

    // The desktop's own keys come first; what reaches the game is recorded when asked.
    void touchDown(int id, engine::Vec2 viewPixel) override;
    void touchMove(int id, engine::Vec2 viewPixel) override;
    void touchUp(int id, engine::Vec2 viewPixel) override;
    void touchCancel(int id, engine::Vec2 viewPixel) override;
    void keyDown(int code) override;
    void keyUp(int code) override;
    void enteredBackground() override;
    void willEnterForeground() override;
    void viewResized(engine::Size pixels) override;
    void quitRequested() override;
    void recordTouch(const char* phase, int id, engine::Vec2 viewPixel);
    void recordLine(const char* line);
    // This run as the input sink that the script plays into (so that its input is recorded too).
    engine::BackendSink& inputSink() { return *this; }
    // A recording's set-up: its saved store replaces the run's.
    void restoreRecordedStore();

    Options options_;
    std::vector<ScriptCommand> commands_;
    std::optional<ExitDialog> exitDialog_;
    GameServices services_;
    // Declared before the director: the director's scenes hold the backend's textures.
    std::unique_ptr<engine::Backend> backend_;
    engine::HeadlessBackend* headless_ = nullptr;
    std::unique_ptr<engine::Director> director_;
    std::unique_ptr<ScriptPlayer> script_;
    std::unique_ptr<ScreenNotice> notice_;
    std::unique_ptr<DesktopKeys> keys_;
    std::unique_ptr<DemoPilot> demo_;
    std::unique_ptr<host::FrameLoop> loop_;
    std::unique_ptr<RunRecorder> recorder_;
    engine::FrameTimes frameTimes_;
    SDL_Window* window_ = nullptr;
    bool quit_ = false;
};
