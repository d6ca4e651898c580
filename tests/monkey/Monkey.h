// Monkey: a seeded random player over the whole game (taps, drags, double taps, touches in the same
// frame, a second finger, cancels, back keys, background and foreground, rewards at random moments)
// with uneven frame times, and the invariants it checks after every frame:
// - each piece kind lies in exactly one place (tray, one box, or the hand);
// - a laid piece at rest stands on 0, 90, 180, 270 or 360 degrees;
// - a full board whose visible animals match the target is won within 1.5 s of unpaused play
//   once no piece animates;
// - no scene change starts while another is still pending or fading (one change per leaving action);
// - saved progress (reached level, stars, coins) never goes down;
// - from anywhere, back keys and the play button lead back to level select within a short time.
// The host's exit dialog is answered with keep playing (the stand-in only logs it).
//
// Use: Monkey(seed).play(frames); then the figures and the faults, each with the frame it was seen.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "support/GameHarness.h"

class Playarea;

namespace test {

class PlayView;

struct MonkeyFigures {
    std::uint64_t frames = 0;
    std::uint64_t invariantsChecked = 0;
    std::uint64_t levelsWon = 0;
    std::uint64_t rescues = 0;
    std::set<std::string> screensVisited;
};

class Monkey {
public:
    explicit Monkey(std::uint32_t seed);
    ~Monkey();

    // Plays this many frames (with a rescue to level select every so often, and one at the end).
    void play(std::uint64_t frames);

    const MonkeyFigures& figures() const { return figures_; }
    const std::vector<std::string>& faults() const { return faults_; }

private:
    struct Gesture;

    void frame();
    void act();
    void startGesture(std::optional<engine::Vec2> at = std::nullopt);
    std::optional<engine::Vec2> visibleTrayPiece(const PlayView& view);
    void continueGesture();
    void helpOnPlayScreen(Playarea* screen);
    void stepOnce();
    void check();
    void checkBoard(Playarea* screen, double dt);
    void checkSceneChange();
    void checkProgress();
    void rescue();
    std::optional<engine::Vec2> backButton();
    void fault(const std::string& what);

    engine::Vec2 somewhereUseful();
    engine::Vec2 anywhere();
    std::string screenType();
    Playarea* playScreen();
    bool chance(int inHundred);
    int pick(int lowest, int highest);

    std::uint32_t seed_;
    std::mt19937 random_;
    GameHarness game_;
    MonkeyFigures figures_;
    std::vector<std::string> faults_;
    std::set<std::string> faultsSeen_;
    std::unique_ptr<Gesture> gesture_;
    bool inBackground_ = false;

    // Invariant state.
    engine::Scene* lastScene_ = nullptr;
    bool lastInTransition_ = false;
    bool changeUnsettled_ = false;
    const Playarea* wonLatch_ = nullptr;
    double wonBoardWaiting_ = 0;
    int reachLevel_ = 0;
    int coins_ = 0;
    std::vector<int> stars_;
    double lastElapsed_ = 0;
};

} // namespace test
