// ScriptPlayer: plays parsed input-script commands into a running game through the same entry
// points as real input (design coordinates -> view pixels -> the host's input sink, which hands
// touches and keys to the director and the life-cycle to the application; the host's reward
// call-back).
//
// Use: call runFrame(dt) once a frame before the director steps; it runs every command that is
// due and returns when one waits for later frames. A tap holds the finger down for one frame; a
// drag moves once a frame over its seconds and lifts at its end; back and key press and release
// at once. A recording's `frame S` begins a frame: the lines after it are that frame's input, and
// nextFrameStep() tells the headless loop its length. Frame thread only.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "desktop/Script.h"
#include "engine/core/Director.h"
#include "engine/platform/Backend.h"
#include "engine/platform/WholeFileWriter.h"
#include "host/GameInput.h"

class ScriptPlayer {
public:
    // Input goes to `input` (the host's sink, which may record it), or without one straight to the
    // game (host::GameInput).
    ScriptPlayer(std::vector<ScriptCommand> commands, engine::Director& director, engine::Backend& backend,
                 engine::BackendSink& input);
    ScriptPlayer(std::vector<ScriptCommand> commands, engine::Director& director, engine::Backend& backend)
        : ScriptPlayer(std::move(commands), director, backend, gameInput_)
    {
    }

    void runFrame(double dt);
    // The length of the next frame when the script gives it (a recording), else nothing.
    std::optional<double> nextFrameStep() const;
    // The next recorded answer to the exit dialog (true: quit), wherever it stands in the script.
    std::optional<bool> takeExitDialogAnswer();
    // Every command has been played.
    bool finished() const { return next_ >= commands_.size() && !busy(); }
    // A `quit` has been played, or a picture or tree could not be written.
    bool quitRequested() const { return quit_; }
    // A `screenshot` or `tree` file could not be written (one log line said why); the run ends.
    bool writeFailed() const { return writeFailed_; }

private:
    // A command still running over the coming frames.
    bool busy() const { return waitLeft_ > 0 || tapPending_ || dragFramesLeft_ > 0; }
    // Advances the running command by a frame; false while it still runs.
    bool continueRunning(double dt);
    void start(const ScriptCommand& command);
    void startDrag(const ScriptCommand& command);
    void dragStep();

    void touchDown(engine::Vec2 design);
    void touchMove(engine::Vec2 design);
    void touchUp(engine::Vec2 design);
    void pressKey(int code);
    void finger(const ScriptCommand& command);
    void screenshot(const std::string& file);
    void tree(const std::string& file);
    // Ends the script when a file it asked for was not written.
    void checkWritten(engine::WriteOutcome outcome);

    std::vector<ScriptCommand> commands_;
    engine::Director& director_;
    engine::Backend& backend_;
    host::GameInput gameInput_;
    engine::BackendSink& input_;
    std::size_t next_ = 0;
    std::size_t nextAnswer_ = 0;
    bool quit_ = false;
    bool writeFailed_ = false;

    double waitLeft_ = 0;
    bool tapPending_ = false;
    engine::Vec2 tapPoint_;
    engine::Vec2 dragFrom_;
    engine::Vec2 dragTo_;
    int dragFrames_ = 0;
    int dragFramesLeft_ = 0;
};
