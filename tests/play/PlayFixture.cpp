// The play screen fixture: engine set-up, node look-up and the player's touches.
#include "PlayFixture.h"

#include <cmath>
#include <cstdint>

#include "game/app/GameState.h"
#include "game/play/BoardRules.h"

namespace test {

// Drives a play screen by sending touches to the harness and advancing it frame by frame. The
// level and the countdown are globals set before the scene is created, and the screen is the
// scene's first child. The touch helpers end in step(), which also records the first win and the
// first outcome overlay. Start a level before anything else, since look-ups and steps read the
// screen pointer.
Playarea* PlayFixture::startLevel(int level, int secondsLeft)
{
    CurrentLevel = level;
    TotalSeconds = secondsLeft;
    scene_ = Playarea::createScene();
    harness_.runScene(scene_);
    screen_ = static_cast<Playarea*>(scene_->getChildAt(0));
    return screen_;
}

engine::Label* PlayFixture::timerLabel() const
{
    engine::Sprite* panel = topPanelSprite("ScorePanel_4.png");
    return panel ? dynamic_cast<engine::Label*>(panel->getChildAt(0)) : nullptr;
}

engine::Vec2 PlayFixture::worldPosition(const engine::Node* node)
{
    // A node's position is relative to its parent, so the parent does the conversion.
    return node->getParent()->convertToWorldSpace(node->getPosition());
}

int PlayFixture::restingAngleOf(int boxIndex) const
{
    // A full turn reads as 0: 360 gives 0 and 450 gives 90.
    return static_cast<int>(piece(boxIndex)->getRotation()) % 360;
}

void PlayFixture::drag(engine::Vec2 from, engine::Vec2 to)
{
    // A frame runs after each phase, so press, move and release are handled in separate frames.
    harness_.touchDown(from);
    step();
    harness_.touchMove(to);
    step();
    harness_.touchUp(to);
    step();
}

void PlayFixture::tap(engine::Vec2 at)
{
    harness_.touchDown(at);
    harness_.touchUp(at);
    step();
}

void PlayFixture::layPiece(int kind, int boxIndex)
{
    drag(worldPosition(trayPiece(kind)), box(boxIndex)->getPosition());
}

void PlayFixture::tapTurn(int boxIndex)
{
    tap(worldPosition(turnButton(boxIndex)));
    framesUntil([&] { return turnButton(boxIndex)->getNumberOfRunningActions() == 0 &&
                             piece(boxIndex)->getNumberOfRunningActions() == 0; },
                120);
}

void PlayFixture::turnTo(int boxIndex, int angle)
{
    // Gives up after four taps, so an angle that is never reached, such as 45, cannot loop
    // forever.
    for (int turns = 0; turns < 4 && restingAngleOf(boxIndex) != angle; ++turns) {
        tapTurn(boxIndex);
    }
}

void PlayFixture::layStoredSolution()
{
    for (int b = 0; b < boxCount; ++b) {
        layPiece(PieceIndex[b], b);
    }
    for (int b = 0; b < boxCount; ++b) {
        turnTo(b, restingAngle(PieceRotation[b]));
    }
}

bool PlayFixture::winLevelOne()
{
    startLevel(1);
    // A dropped piece keeps its tray angle, so the angles must be set before the drops.
    setTrayAngles(0);
    for (int b = 0; b < boxCount; ++b) {
        layPiece(b + 1, b);
    }
    return framesUntil([&] { return won(); }, 2 * 60) >= 0;
}

void PlayFixture::setTrayAngles(float angle)
{
    for (int kind = 1; kind <= pieceKindCount; ++kind) {
        trayPiece(kind)->setRotation(angle);
    }
}

void PlayFixture::step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        harness_.step();
        std::uint64_t now = harness_.director().frameCount();
        // Zero means not seen yet, so only the first sighting is stored and later frames leave it
        // alone.
        if (wonFrame_ == 0 && won()) {
            wonFrame_ = now;
        }
        if (outcomeFrame_ == 0 && overlay(Playarea::outcomeTag)) {
            outcomeFrame_ = now;
        }
    }
}

int PlayFixture::framesUntil(const std::function<bool()>& condition, int limit)
{
    for (int frames = 0; frames <= limit; ++frames) {
        // Tested before stepping, so a condition that already holds returns 0 and runs no frame.
        if (condition()) {
            return frames;
        }
        step();
    }
    return -1;
}

} // namespace test
