// BusyFrame: the game's busiest moment for the benchmarks: level 1's play screen just after the
// win, with the level complete overlay paying out a chosen number of coins and a particle burst
// over the board, played into place through touches on the headless game harness.
//
// Use: make one (it plays level 1 to its win), then rebuild() lays a fresh overlay and burst and
// steps to the start of the busy stretch: the frames in which every coin sprite is on screen, the
// first coins fly and the burst is at its fullest. step() plays one frame of it; inStretch() says
// whether the next frame still belongs to it. Frame thread only.
#pragma once

#include "GameHarness.h"
#include "Player.h"
#include "engine/core/Director.h"

class BusyFrame {
public:
    // Frames from the overlay's start to the busy stretch, and the stretch's length.
    static constexpr int framesToStretch = 60;
    static constexpr int stretchFrames = 18;
    // The frame within the stretch that the drawing benchmarks freeze on.
    static constexpr int frozenFrame = 15;

    explicit BusyFrame(int coins);

    // False when level 1 could not be played to its win (the benchmarks then skip).
    bool ready() const { return ready_; }
    void rebuild();
    // Rebuilt and stepped to the frozen frame, which drawing does not change.
    void freeze();
    void step();
    bool inStretch() const { return frame_ < framesToStretch + stretchFrames; }

    engine::Director& director() { return game_.director(); }
    test::GameHarness& game() { return game_; }

private:
    bool playToWin();
    void clearOverlay();

    test::GameHarness game_;
    test::Player player_;
    int coins_;
    engine::Node* playarea_ = nullptr;
    int frame_ = 0;
    bool ready_ = false;
};
