// BusyFrame: level 1 won by touch, then the level complete overlay and a burst laid afresh.
#include "BusyFrame.h"

#include <vector>

#include "engine/core/Node.h"
#include "game/app/GameState.h"
#include "game/play/Playarea.h"
#include "game/screens/LevelCompleteScreen.h"
#include "game/toolkit/Feedback.h"

namespace {

// The burst starts a little before the coins leave, so both are at their busiest together.
constexpr int burstFrame = 48;
const engine::Vec2 burstPosition(320, 700);
constexpr double sweepSeconds = 3.5;

} // namespace

BusyFrame::BusyFrame(int coins) : player_(game_), coins_(coins)
{
    ready_ = playToWin();
    if (ready_) {
        rebuild();
    }
}

bool BusyFrame::playToWin()
{
    if (!player_.waitForScreen("MainScreen", 3.0) || !player_.tapControl("Mainscreen_PLAY.png") ||
        !player_.waitForScreen("LevelScreen")) {
        return false;
    }
    game_.runSeconds(sweepSeconds);
    if (!player_.openLevel(1) || !player_.solveLevel(1) || !player_.waitForOverlay("LevelCompleteScreen", 3.0)) {
        return false;
    }
    playarea_ = player_.playarea();
    return playarea_ != nullptr;
}

// The game's own overlay (or the last rebuild's) goes with its coins, and any burst with it.
void BusyFrame::clearOverlay()
{
    std::vector<engine::Node*> leaving;
    for (const engine::Ptr<engine::Node>& child : playarea_->getChildren()) {
        std::string type = child->typeName();
        if (type == "LevelCompleteScreen" || type == "ParticleSystem") {
            leaving.push_back(child.get());
        }
    }
    for (engine::Node* node : leaving) {
        node->removeFromParent();
    }
}

void BusyFrame::rebuild()
{
    clearOverlay();
    engine::Ptr<LevelCompleteScreen> complete = LevelCompleteScreen::create();
    playarea_->addChild(complete, Playarea::completeZ, Playarea::outcomeTag)->addCoins(coins_);
    frame_ = 0;
    while (frame_ < framesToStretch) {
        step();
    }
}

void BusyFrame::freeze()
{
    rebuild();
    while (frame_ < framesToStretch + frozenFrame) {
        step();
    }
}

void BusyFrame::step()
{
    if (frame_ == burstFrame) {
        AddParticle(playarea_, burstPosition);
    }
    game_.step();
    ++frame_;
}
