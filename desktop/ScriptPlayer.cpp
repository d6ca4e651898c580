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
constexpr double FramesPerSecond = 60.0;
constexpr int FingerId = 0;

} // namespace

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands, engine::Director& director, engine::Backend& backend)
    : commands_(std::move(commands)), director_(director), backend_(backend)
{
}

void ScriptPlayer::runFrame(double dt)
{
    if (busy() && !continueRunning(dt)) {
        return;
    }
    while (!quit_ && next_ < commands_.size()) {
        start(commands_[next_++]);
        if (busy()) {
            return;
        }
    }
}

bool ScriptPlayer::continueRunning(double dt)
{
    if (waitLeft_ > 0) {
        waitLeft_ -= dt;
        if (waitLeft_ > WaitTolerance) {
            return false;
        }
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
    case Type::Background: engine::Application::getInstance()->applicationDidEnterBackground(); break;
    case Type::Foreground: engine::Application::getInstance()->applicationWillEnterForeground(); break;
    case Type::Reward: KZPHelper::Bridge::giveReward(); break;
    case Type::Screenshot: screenshot(command.file); break;
    case Type::Tree: tree(command.file); break;
    case Type::Quit: quit_ = true; break;
    }
}

void ScriptPlayer::startDrag(const ScriptCommand& command)
{
    dragFrom_ = command.point;
    dragTo_ = command.to;
    dragFrames_ = std::max(1, static_cast<int>(std::lround(command.seconds * FramesPerSecond)));
    dragFramesLeft_ = dragFrames_;
    touchDown(dragFrom_);
}

// One move of the drag a frame; the last one reaches the end point and lifts the finger there.
void ScriptPlayer::dragStep()
{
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
    director_.touchDown(FingerId, director_.convertToView(design));
}

void ScriptPlayer::touchMove(engine::Vec2 design)
{
    director_.touchMove(FingerId, director_.convertToView(design));
}

void ScriptPlayer::touchUp(engine::Vec2 design)
{
    director_.touchUp(FingerId, director_.convertToView(design));
}

void ScriptPlayer::pressKey(int code)
{
    director_.keyDown(code);
    director_.keyUp(code);
}

void ScriptPlayer::screenshot(const std::string& file)
{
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
    checkWritten(engine::writeWholeFile(file, scene ? dumpTree(*scene) : "", engine::ExistingFile::Replace));
}

void ScriptPlayer::checkWritten(engine::WriteOutcome outcome)
{
    if (outcome != engine::WriteOutcome::Written) {
        writeFailed_ = true;
        quit_ = true;
    }
}
