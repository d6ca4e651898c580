// Player: plays the game on a GameHarness as a person would, only through touches and keys:
// it finds the controls in the running scene by their pictures, taps their centres in world
// coordinates, drags the level list until a thumb shows, and lets game time pass in fixed
// 1/60 s frames until what it waits for has happened.
//
// Use: one player per harness, in a test. Every wait has a limit of game seconds; a wait that
// runs out records a test failure and returns false. Frame thread only.
#pragma once

#include <functional>
#include <string>

#include "GameHarness.h"
#include "engine/core/Node.h"
#include "engine/core/Sprite.h"

namespace test {

class Player {
public:
    explicit Player(GameHarness& game) : game_(game) {}

    GameHarness& game() { return game_; }

    // The type name of the screen in the running scene ("" when none).
    std::string screen() const;
    // Frames pass until the predicate holds; false (and a failure) after `limit` game seconds.
    bool waitUntil(const std::function<bool()>& done, double limit, const std::string& what);
    // The screen is up and no fade is running.
    bool waitForScreen(const std::string& typeName, double limit = 6.0);
    // A node of that type is in the running scene (an overlay).
    bool waitForOverlay(const std::string& typeName, double limit = 6.0);
    bool hasNode(const std::string& typeName) const;

    // The first visible control showing the picture (searched under `root`, or the whole scene).
    engine::Sprite* control(const std::string& picture, engine::Node* root = nullptr) const;
    // Taps the centre of the control; false (and a failure) when there is none.
    bool tapControl(const std::string& picture, engine::Node* root = nullptr);
    void tapNode(const engine::Node& node);

    // From the level list: brings level n's thumb into view by dragging the list, then taps it.
    bool chooseLevel(int level);
    // From the play screen: lays the catalogue's solution (piece PieceIndex[b] on box b, turned
    // to its stored angle) by dragging pieces from the tray and tapping the turn buttons.
    bool solveLevel(int level);
    // From the level list to the play screen of level n.
    bool openLevel(int level);

    // The play screen in the running scene, or null.
    engine::Node* playarea() const;

private:
    engine::Node* thumb(int level) const;
    bool layPiece(engine::Node& play, int box, int kind);
    bool turnPiece(engine::Node& play, int box, int angle);
    bool waitForPieces(engine::Node& play);

    GameHarness& game_;
};

} // namespace test
