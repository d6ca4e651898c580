// The scripted player: finding controls, waiting, and playing a level by its stored solution.
#include "Player.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "desktop/SceneQuery.h"
#include "game/play/BoardRules.h"
#include "game/play/LevelCatalogue.h"

namespace test {
namespace {

// Plays the game through GameHarness by touch: it looks a node up in the scene tree, taps or drags
// at its world centre, then steps frames until the effect shows. Waiting is counted in game
// frames, not real time. Most failures are recorded with ADD_FAILURE and also returned as false,
// so calls can be chained with && and stop at the first one that fails. solveLevel needs the play
// screen to be up already, which openLevel takes care of, and then lays and turns one piece per
// box.
constexpr engine::Size Design{640, 1136};
// The part of the level list where a thumb can be tapped whole.
constexpr float ListBottom = 100 + 90;
constexpr float ListTop = 100 + 906 - 90;
// (190 + 916) / 2 = 553, the height to which chooseLevel tries to bring a thumb.
constexpr float ListMiddle = (ListBottom + ListTop) / 2;
constexpr float LongestListDrag = 350;
// Ends the search with a failure if the list stops moving before the thumb is in reach.
constexpr int MostListDrags = 30;
constexpr double AnimationLimit = 5.0;

// Brings a rotation into 0 to 359 so that it can be compared with a stored angle: -90 gives 270,
// 450 gives 90, and 359.6 rounds to 360 and gives 0.
int restingDegrees(float rotation)
{
    int angle = static_cast<int>(std::lround(rotation)) % 360;
    return angle < 0 ? angle + 360 : angle;
}

} // namespace

std::string Player::screen() const
{
    // The first child of the running scene counts as its screen; without a scene or a child the
    // name is empty.
    engine::Scene* scene = game_.director().getRunningScene();
    return scene && scene->getChildrenCount() ? scene->getChildAt(0)->typeName() : "";
}

bool Player::waitUntil(const std::function<bool()>& done, double limit, const std::string& what)
{
    // The condition is tested before the first step, so one that already holds uses no game time.
    // A limit of 5.0 allows 301 tests.
    for (int frame = 0; frame <= static_cast<int>(limit * 60); ++frame) {
        if (done()) {
            return true;
        }
        game_.step();
    }
    ADD_FAILURE() << "waited " << limit << " s for " << what << "; the screen is " << screen();
    return false;
}

bool Player::waitForScreen(const std::string& typeName, double limit)
{
    // The name alone is not enough: during a transition the nodes may not be at their final
    // places, and a tap aimed then could miss.
    return waitUntil([&] { return screen() == typeName && !game_.director().isInTransition(); }, limit,
                     "the screen " + typeName);
}

bool Player::waitForOverlay(const std::string& typeName, double limit)
{
    return waitUntil([&] { return hasNode(typeName); }, limit, "the overlay " + typeName);
}

bool Player::hasNode(const std::string& typeName) const
{
    engine::Scene* scene = game_.director().getRunningScene();
    // An overlay is not the scene's first child, so it is searched for by type in the whole tree
    // instead of through screen().
    return scene && findType(*scene, typeName);
}

engine::Sprite* Player::control(const std::string& picture, engine::Node* root) const
{
    // A root narrows the search when the same picture may appear in several places, such as the
    // back button of an overlay.
    engine::Node* from = root ? root : game_.director().getRunningScene();
    return from ? findShownPicture(*from, picture, Design) : nullptr;
}

bool Player::tapControl(const std::string& picture, engine::Node* root)
{
    engine::Sprite* found = control(picture, root);
    if (!found) {
        ADD_FAILURE() << "no visible " << picture << " on the screen " << screen();
        return false;
    }
    tapNode(*found);
    return true;
}

void Player::tapNode(const engine::Node& node)
{
    game_.tap(worldCentre(node));
}

engine::Node* Player::thumb(int level) const
{
    engine::Scene* scene = game_.director().getRunningScene();
    if (!scene) {
        return nullptr;
    }
    return findNode(*scene, [level](const engine::Node& node) {
        // The tag alone could belong to some other node, so the type is checked too. The thumb may
        // still lie outside the visible list.
        return node.getTag() == level && std::string(node.typeName()) == "Button";
    });
}

bool Player::chooseLevel(int level)
{
    for (int drags = 0; drags < MostListDrags; ++drags) {
        engine::Node* found = thumb(level);
        if (!found) {
            ADD_FAILURE() << "no thumb for level " << level;
            return false;
        }
        float y = worldCentre(*found).y;
        if (y >= ListBottom && y <= ListTop) {
            tapNode(*found);
            return true;
        }
        // A thumb at y = 1400 would need a move of 553 - 1400 = -847, which is cut to -350. The
        // drag then runs from 728 down to 378, centred on the list's middle and inside its
        // tappable part.
        float move = std::clamp(ListMiddle - y, -LongestListDrag, LongestListDrag);
        engine::Vec2 from(320, ListMiddle - move / 2);
        game_.drag(from, from + engine::Vec2(0, move), 0.5);
        // Gives the list time to settle before the thumb's position is read again.
        game_.runSeconds(1.5);
    }
    ADD_FAILURE() << "could not bring level " << level << " into view";
    return false;
}

bool Player::openLevel(int level)
{
    return chooseLevel(level) && waitForScreen("LevelStart") && tapControl("StartButton.png") &&
           waitForScreen("Playarea");
}

engine::Node* Player::playarea() const
{
    engine::Scene* scene = game_.director().getRunningScene();
    return scene ? findType(*scene, "Playarea") : nullptr;
}

bool Player::solveLevel(int level)
{
    const Level* stored = findLevel(level);
    engine::Node* play = playarea();
    if (!stored || !play) {
        ADD_FAILURE() << "no play screen for level " << level;
        return false;
    }
    for (int box = 0; box < boxCount; ++box) {
        // The order matters: turnPiece works on the piece that layPiece has just put on the box.
        if (!layPiece(*play, box, stored->pieceIndex[box]) ||
            !turnPiece(*play, box, restingAngle(stored->pieceRotation[box]))) {
            return false;
        }
    }
    return true;
}

bool Player::layPiece(engine::Node& play, int box, int kind)
{
    std::vector<engine::Sprite*> boxes = boardBoxes(play);
    engine::Sprite* trayPiece = control("PieceSelection_" + std::to_string(kind) + ".png", &play);
    if (boxes.size() != boxCount || !trayPiece) {
        ADD_FAILURE() << "no box " << box << " or tray piece " << kind;
        return false;
    }
    game_.drag(worldCentre(*trayPiece), worldCentre(*boxes[box]));
    engine::Sprite* piece = pieceOn(*boxes[box]);
    // Checks the drop at once, because a piece that missed the box would otherwise surface later
    // as a puzzling turn failure.
    if (!piece || !piece->isVisible() || piece->getTag() != kind) {
        ADD_FAILURE() << "piece " << kind << " did not land on box " << box;
        return false;
    }
    return waitForPieces(play);
}

bool Player::turnPiece(engine::Node& play, int box, int angle)
{
    engine::Sprite* piece = pieceOn(*boardBoxes(play)[box]);
    // The angle is compared before each tap, so a piece that already lies right is not touched,
    // and the angle after the third tap is the last one that can match.
    for (int turns = 0; turns < 4; ++turns) {
        if (restingDegrees(piece->getRotation()) == angle) {
            return true;
        }
        std::vector<engine::Sprite*> buttons = findPictures(*piece, "Rotation.png");
        if (buttons.empty()) {
            ADD_FAILURE() << "no turn button on box " << box;
            return false;
        }
        float before = piece->getRotation();
        tapNode(*buttons.front());
        // Both the pieces and the button must be at rest: a rotation read in mid-turn would be
        // wrong.
        if (!waitForPieces(play) || !waitUntil([&] { return buttons.front()->getNumberOfRunningActions() == 0; },
                                              AnimationLimit, "the turn button")) {
            return false;
        }
        // A piece whose windows show the same at two angles may win before the stored angle:
        // the board then takes no more touches.
        if (piece->getRotation() == before) {
            // An unchanged rotation is accepted only if the win overlay follows; otherwise the tap
            // was lost and the wait records the failure.
            return waitForOverlay("LevelCompleteScreen", 1.5);
        }
    }
    ADD_FAILURE() << "box " << box << " never reached " << angle << " degrees; it rests at "
                  << piece->getRotation() << "\n" << game_.tree();
    return false;
}

bool Player::waitForPieces(engine::Node& play)
{
    return waitUntil(
        [&] {
            // Looks at the pieces of all boxes, not just the one last touched, and asks for the
            // boxes anew on every frame.
            for (engine::Sprite* box : boardBoxes(play)) {
                if (pieceOn(*box)->getNumberOfRunningActions() > 0) {
                    return false;
                }
            }
            return true;
        },
        AnimationLimit, "the pieces to settle");
}

} // namespace test
