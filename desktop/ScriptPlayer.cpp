// The input-script player.
#include "desktop/ScriptPlayer.h"

#include <cmath>

#include "desktop/TreeDump.h"
#include "engine/core/Application.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Log.h"
#include "engine/render/sdl/SdlImages.h"
#include "game/bridge/KZPHelper.h"

namespace {

using Type = ScriptCommand::Type;

// Waits end when less than this is left, so that sums of frame steps meet whole seconds.
constexpr double WaitTolerance = 1e-6;
// Turns a drag's seconds into a number of frames. The real frame step is not looked at, so a drag
// takes the same number of moves at any frame rate.
constexpr double FramesPerSecond = 60.0;
// The one finger of `tap`, `drag`, `down`, `move` and `up`; a `finger` line brings its own id.
constexpr int FingerId = 0;

} // namespace

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands, engine::Director& director, engine::Backend& backend,
                           engine::BackendSink& input)
    : commands_(std::move(commands)), director_(director), backend_(backend), input_(input)
{
}

// A `frame` line is this frame's start when it comes first; one after other lines is the next's.
void ScriptPlayer::runFrame(double dt)
{
    // A command that ends in this frame lets the ones after it start at once, in the same frame.
    if (busy() && !continueRunning(dt)) {
        return;
    }
    bool first = true;
    while (!quit_ && next_ < commands_.size()) {
        if (commands_[next_].type == Type::Frame && !first) {
            return;
        }
        first = false;
        // next_ moves on before the command runs, so a command that stays busy is carried on by
        // continueRunning() and not started again.
        start(commands_[next_++]);
        if (busy()) {
            return;
        }
    }
}

// Only looks at the line; runFrame() consumes it. Ask before runFrame() to get the length of the
// frame about to run.
std::optional<double> ScriptPlayer::nextFrameStep() const
{
    if (busy() || next_ >= commands_.size() || commands_[next_].type != Type::Frame) {
        return std::nullopt;
    }
    return commands_[next_].seconds;
}

std::optional<bool> ScriptPlayer::takeExitDialogAnswer()
{
    // Uses its own cursor, apart from next_, so an answer can be taken before play reaches its
    // line. Each answer is given once, in script order.
    while (nextAnswer_ < commands_.size()) {
        const ScriptCommand& command = commands_[nextAnswer_++];
        if (command.type == Type::Answer) {
            return command.quit;
        }
    }
    return std::nullopt;
}

// At most one of the three states is active, because runFrame() starts nothing while busy. `wait
// 1` at steps of 1/60 ends in the 60th frame after the one that started it.
bool ScriptPlayer::continueRunning(double dt)
{
    if (waitLeft_ > 0) {
        waitLeft_ -= dt;
        if (waitLeft_ > WaitTolerance) {
            return false;
        }
        // Drops the small rest or overshoot, which would otherwise keep the player busy or shorten
        // nothing later: it is not carried into the next wait.
        waitLeft_ = 0;
    }
    if (tapPending_) {
        tapPending_ = false;
        touchUp(tapPoint_);
    }
    if (dragFramesLeft_ > 0) {
        dragStep();
    }
    return !busy();
}

void ScriptPlayer::start(const ScriptCommand& command)
{
    switch (command.type) {
    case Type::Wait: waitLeft_ = command.seconds; break;
    case Type::Tap:
        // Only the press happens now; continueRunning() lifts the finger in the next frame, so the
        // game has a step between the two.
        touchDown(command.point);
        tapPoint_ = command.point;
        tapPending_ = true;
        break;
    case Type::Down: touchDown(command.point); break;
    case Type::Move: touchMove(command.point); break;
    case Type::Up: touchUp(command.point); break;
    case Type::Drag: startDrag(command); break;
    case Type::Back: pressKey(engine::KeyCode::Back); break;
    case Type::Key: pressKey(command.keyCode); break;
    case Type::Background: input_.enteredBackground(); break;
    case Type::Foreground: input_.willEnterForeground(); break;
    case Type::Reward: KZPHelper::Bridge::giveReward(); break;
    case Type::Screenshot: screenshot(command.file); break;
    case Type::Tree: tree(command.file); break;
    case Type::Quit: quit_ = true; break;
    case Type::Finger: finger(command); break;
    case Type::Press: input_.keyDown(command.keyCode); break;
    case Type::Release: input_.keyUp(command.keyCode); break;
    case Type::Resize: input_.viewResized(engine::Size(command.point.x, command.point.y)); break;
    // A frame's start, an answer (taken when the dialog asks) and the run's set-up act elsewhere.
    case Type::Frame:
    case Type::Answer:
    case Type::Seed:
    case Type::View:
    case Type::Lang:
    case Type::Store: break;
    }
}

void ScriptPlayer::startDrag(const ScriptCommand& command)
{
    dragFrom_ = command.point;
    dragTo_ = command.to;
    // Rounded rather than cut, so that 0.3 * 60 gives 18 even if the product falls just short. The
    // minimum of 1 gives a drag of zero seconds one move and stops dragStep() from dividing by
    // zero.
    dragFrames_ = std::max(1, static_cast<int>(std::lround(command.seconds * FramesPerSecond)));
    dragFramesLeft_ = dragFrames_;
    touchDown(dragFrom_);
}

// One move of the drag a frame; the last one reaches the end point and lifts the finger there.
void ScriptPlayer::dragStep()
{
    // Counted down first, so progress runs from 1/18 to 18/18 for 18 frames. From x 100 to 280 the
    // first move is to 110.
    --dragFramesLeft_;
    float progress = static_cast<float>(dragFrames_ - dragFramesLeft_) / static_cast<float>(dragFrames_);
    engine::Vec2 point = dragFramesLeft_ == 0 ? dragTo_ : dragFrom_ + (dragTo_ - dragFrom_) * progress;
    touchMove(point);
    if (dragFramesLeft_ == 0) {
        touchUp(point);
    }
}

void ScriptPlayer::touchDown(engine::Vec2 design)
{
    input_.touchDown(FingerId, director_.convertToView(design));
}

void ScriptPlayer::touchMove(engine::Vec2 design)
{
    input_.touchMove(FingerId, director_.convertToView(design));
}

void ScriptPlayer::touchUp(engine::Vec2 design)
{
    input_.touchUp(FingerId, director_.convertToView(design));
}

void ScriptPlayer::pressKey(int code)
{
    input_.keyDown(code);
    input_.keyUp(code);
}

// These points are already view pixels, so they skip the conversion that touchDown() and its
// fellows make.
void ScriptPlayer::finger(const ScriptCommand& command)
{
    switch (command.phase) {
    case ScriptCommand::Phase::Down: input_.touchDown(command.finger, command.point); break;
    case ScriptCommand::Phase::Move: input_.touchMove(command.finger, command.point); break;
    case ScriptCommand::Phase::Up: input_.touchUp(command.finger, command.point); break;
    case ScriptCommand::Phase::Cancel: input_.touchCancel(command.finger, command.point); break;
    }
}

void ScriptPlayer::screenshot(const std::string& file)
{
    // Drawn here because the script runs before the director's step; the picture then shows what
    // the earlier commands of this frame have done.
    backend_.drawFrame(director_);
    engine::WriteOutcome outcome =
        engine::savePngFile(backend_.readFrame(), file, false, engine::ExistingFile::Replace);
    if (outcome == engine::WriteOutcome::Written) {
        engine::log("script: screenshot %s", file.c_str());
    }
    checkWritten(outcome);
}

void ScriptPlayer::tree(const std::string& file)
{
    engine::Scene* scene = director_.getRunningScene();
    // With no running scene the file is written empty, which counts as success.
    checkWritten(engine::writeWholeFile(file, scene ? dumpTree(*scene) : "", engine::ExistingFile::Replace));
}

void ScriptPlayer::checkWritten(engine::WriteOutcome outcome)
{
    if (outcome != engine::WriteOutcome::Written) {
        writeFailed_ = true;
        // Stops the loop in runFrame(), so no later command plays after a failed write.
        quit_ = true;
    }
}
