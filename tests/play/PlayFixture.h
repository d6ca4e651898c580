// PlayFixture: a play screen in the game harness (headless backend, the game's real assets,
// seeded random source, store in memory, silent audio, host stand-in), the nodes of the screen
// found through its node tree and the player's touches sent through the director's input entry
// points.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Label.h"
#include "engine/core/Sprite.h"
#include "game/play/Playarea.h"
#include "support/GameHarness.h"
#include "support/GamePlayView.h"

namespace test {

class PlayFixture : public testing::Test {
protected:
    static constexpr int randomSeed = 7;

    // The frame steps of every step() (fixed 1/60 s by default).
    explicit PlayFixture(engine::FrameTimes frameTimes = engine::FrameTimes::fixed(1.0f / 60.0f))
        : game_(GameOptions{.seed = randomSeed, .launch = false, .frameTimes = frameTimes})
    {
    }

    // Builds and runs a play screen for the level with the given seconds on the countdown.
    Playarea* startLevel(int level, int seconds = 120);

    // The screen's nodes, found through its tree.
    PlayView view() const { return PlayView(screen_); }
    engine::Sprite* trayPiece(int kind) const { return view().trayPiece(kind); }
    engine::Sprite* box(int index) const { return view().box(index); }
    engine::Sprite* piece(int box) const { return view().piece(box); }
    engine::Sprite* turnButton(int box) const { return view().turnButton(box); }
    engine::Sprite* closeButton(int box) const { return view().closeButton(box); }
    engine::Sprite* hand() const { return view().hand(); }
    engine::Sprite* dragImage() const { return view().dragImage(); }
    engine::Sprite* background() const { return view().background(); }
    engine::Sprite* topPanelSprite(const std::string& picture) const { return view().topPanelSprite(picture); }
    engine::Label* timerLabel() const;
    engine::Node* overlay(int tag) const { return screen_->getChildByTag(tag); }
    static engine::Vec2 worldPosition(const engine::Node* node);
    // A piece's angle read as 0, 90, 180 or 270.
    int restingAngleOf(int box) const;

    // Touches at design coordinates, one frame apart.
    void drag(engine::Vec2 from, engine::Vec2 to);
    void tap(engine::Vec2 at);
    void layPiece(int kind, int box);
    // Taps a box's turn button and waits until the turn and the button's press lock are over.
    void tapTurn(int box);
    void turnTo(int box, int angle);
    // Lays the stored solution of the running level (PieceIndex, PieceRotation) through touches.
    void layStoredSolution();
    // Starts level 1 and wins it with four drops at angle 0; true once the win has been recognised.
    bool winLevelOne();
    // Sets every tray piece's angle, so a test does not depend on the random start angles.
    void setTrayAngles(float angle);
    bool isParked(const engine::Node* node) const { return node->getPosition() == Playarea::parkedPosition; }

    // Frames (of 1/60 s unless the fixture was made with other steps); each one also notes when the level was won and when an outcome overlay came.
    void step(int frames = 1);
    void seconds(float duration) { step(static_cast<int>(std::lround(duration * 60))); }
    // Steps until the condition holds; the number of frames stepped, or -1 after `limit` frames.
    int framesUntil(const std::function<bool()>& condition, int limit);
    bool won() const { return background()->getOpacity() == 254; }
    // The frame (director's count) at which the win latch was first seen set, and the outcome
    // overlay (tag 555) first seen; 0 while not seen.
    std::uint64_t wonFrame() const { return wonFrame_; }
    std::uint64_t outcomeFrame() const { return outcomeFrame_; }

    GameHarness game_;
    EngineHarness& harness_ = game_.engine();
    engine::Ptr<engine::Scene> scene_;
    Playarea* screen_ = nullptr;

private:
    std::uint64_t wonFrame_ = 0;
    std::uint64_t outcomeFrame_ = 0;
};

} // namespace test
