// Monkey: the random player's gestures and the checks after every frame.
#include "Monkey.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/widgets/Button.h"
#include "game/app/GameState.h"
#include "game/app/Progress.h"
#include "game/bridge/KZPHelper.h"
#include "game/play/Board.h"
#include "game/play/LevelCatalogue.h"
#include "game/play/Playarea.h"
#include "support/GamePlayView.h"

namespace test {
namespace {

constexpr engine::Size designSize(640, 1136);
constexpr engine::Vec2 playButton(321, 491);
// The longest a won board may wait for its win while the screen runs and no piece animates.
constexpr double winWithin = 1.5;
// Counted in frames played, those of the rescues included.
constexpr std::uint64_t rescueEvery = 9000;
// Frames a rescue may take to reach level select (about 20 s of play).
constexpr int rescueFrames = 1000;
// Levels count from 1, so the table of stars has one more entry and leaves index 0 unused.
constexpr int levelCount = 48;
// A finger number of its own, so that its taps can fall in the middle of the first finger's drag.
constexpr int secondFinger = 1;
// How many times an enabled button enters the target list. With one such button and 20 other
// nodes, 80 of 100 entries are the button.
constexpr int buttonWeight = 80;

// A node can be visible itself and still not show, because a hidden ancestor hides it too; so the
// walk goes up to the root.
bool visibleWithAncestors(const engine::Node* node)
{
    for (; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

// Walks the tree from the node down. A hidden node ends its branch, so its children need no check
// of their ancestors.
void collectTargets(const engine::Node* node, std::vector<engine::Vec2>& targets)
{
    if (!node->isVisible()) {
        return;
    }
    engine::Size size = node->getContentSize();
    // The root has no parent to convert its box with, so it is no target itself; its children are
    // still visited.
    if (size.width > 0 && size.height > 0 && node->getParent() != nullptr) {
        engine::Rect box = node->getBoundingBox();
        // The bounding box is in the parent's space, so the parent converts it, not the node.
        // Centres off the screen are left out, as no finger could reach them.
        engine::Vec2 centre = node->getParent()->convertToWorldSpace(
            engine::Vec2(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2));
        if (centre.x >= 0 && centre.y >= 0 && centre.x <= designSize.width && centre.y <= designSize.height) {
            // Buttons that take touches (the level thumbs) are what a player aims at most.
            auto* button = dynamic_cast<const engine::Button*>(node);
            int weight = button && button->isEnabled() ? buttonWeight : 1;
            targets.insert(targets.end(), static_cast<std::size_t>(weight), centre);
        }
    }
    for (const engine::Ptr<engine::Node>& child : node->getChildren()) {
        collectTargets(child.get(), targets);
    }
}

bool isQuarterAngle(float angle)
{
    // Exact comparison on purpose: a turn that stops at 89.9 must count as a fault. 360 is allowed
    // beside 0 because a full turn may end there.
    return angle == 0.0f || angle == 90.0f || angle == 180.0f || angle == 270.0f || angle == 360.0f;
}

} // namespace

// A finger on its way: pressed at `from`, moving once a frame to `to`, then lifted (or cancelled).
struct Monkey::Gesture {
    engine::Vec2 from{};
    engine::Vec2 to{};
    int frames = 1;
    int done = 0;
    bool cancelAtEnd = false;
    // Frames left of a stay in the background (0: none).
    int backgroundFrames = 0;
    // Frames left of a pause with no input at all (a phone put down; long enough to run a
    // countdown out).
    int idleFrames = 0;
};

// The one seed feeds the random draws, the game and the frame times, so a run can be repeated from
// the seed in a fault's text. Frame times vary from 0.009 to 0.033 s.
Monkey::Monkey(std::uint32_t seed)
    : seed_(seed), random_(seed),
      game_(GameOptions{.seed = seed, .frameTimes = engine::FrameTimes::jitter(0.009, 0.033, seed)}),
      stars_(levelCount + 1, 0)
{
}

// Defined here because the header only declares Gesture, and destroying the unique_ptr needs the
// whole type.
Monkey::~Monkey() = default;

// Continues from the frames already played, so it can be called again. Rescue frames count towards
// the end, and the closing rescue can add up to 1000 frames beyond it.
void Monkey::play(std::uint64_t frames)
{
    std::uint64_t end = figures_.frames + frames;
    while (figures_.frames < end) {
        frame();
        if (figures_.frames % rescueEvery == 0) {
            rescue();
        }
    }
    rescue();
}

// Input goes in before the step and the checks come after it, so a fault shows in the frame that
// its input caused. A gesture in progress takes the place of a new action.
void Monkey::frame()
{
    if (gesture_) {
        continueGesture();
    } else if (chance(15)) {
        act();
    }
    stepOnce();
    check();
}

// Draws 0 to 99, so chance(15) holds for 0 to 14; 0 never holds and 100 always does.
bool Monkey::chance(int inHundred)
{
    return std::uniform_int_distribution<int>(0, 99)(random_) < inHundred;
}

// Both ends can come up, so callers that index a list pass its size minus one, and the list must
// not be empty.
int Monkey::pick(int lowest, int highest)
{
    return std::uniform_int_distribution<int>(lowest, highest)(random_);
}

engine::Vec2 Monkey::anywhere()
{
    return engine::Vec2(static_cast<float>(pick(0, 640)), static_cast<float>(pick(0, 1136)));
}

// The centre of something visible on the running scene: a button, a thumb, a piece, a box.
engine::Vec2 Monkey::somewhereUseful()
{
    std::vector<engine::Vec2> targets;
    if (engine::Scene* scene = game_.director().getRunningScene()) {
        collectTargets(scene, targets);
    }
    if (targets.empty()) {
        return anywhere();
    }
    // Each entry is equally likely, so a button's repeated entries are what makes it come up more
    // often.
    return targets[static_cast<std::size_t>(pick(0, static_cast<int>(targets.size()) - 1))];
}

// Called only when no gesture is in progress, since several branches store a new one. On the play
// screen, most turns go to a helpful move; the rest, and those on other screens, choose by a roll
// of 0 to 99, where each limit minus the one before is the percentage: 30 for a useful tap, 6 for
// a tap anywhere.
void Monkey::act()
{
    EngineHarness& input = game_.engine();
    if (playScreen() && chance(1)) { // put down during a level: the countdown may run out
        // At 0.009 to 0.033 s a frame, 1000 frames last 9 to 33 s and 7000 last 63 to 231 s.
        gesture_ = std::make_unique<Gesture>(Gesture{.idleFrames = pick(1000, 7000)});
        return;
    }
    if (Playarea* screen = playScreen(); screen && chance(75)) {
        helpOnPlayScreen(screen);
        return;
    }
    int roll = pick(0, 99);
    if (roll < 30) {
        input.tap(somewhereUseful());
    } else if (roll < 36) {
        input.tap(anywhere());
    } else if (roll < 44) { // a double tap: the second comes a frame or a few later
        engine::Vec2 at = somewhereUseful();
        input.tap(at);
        // The finger goes down again in this frame; the gesture, which stays on the spot, lifts it
        // 1 to 4 frames later.
        gesture_ = std::make_unique<Gesture>(Gesture{.from = at, .to = at, .frames = pick(1, 4)});
        input.touchDown(at);
    } else if (roll < 50) { // a tap and the next press in the same frame
        // No step runs between these calls, so the game gets the press, the release and the next
        // press in one frame.
        engine::Vec2 first = somewhereUseful();
        input.touchDown(first);
        input.touchUp(first);
        startGesture();
    } else if (roll < 70) {
        startGesture();
    } else if (roll < 82) {
        if (Playarea* screen = playScreen()) {
            helpOnPlayScreen(screen);
        }
    } else if (roll < 85) {
        input.key(engine::KeyCode::Back);
    } else if (roll < 89) {
        KZPHelper::Bridge::giveReward();
    } else if (roll < 92) {
        engine::Application::getInstance()->applicationDidEnterBackground();
        // The stay is kept as a gesture so that something brings the game back: continueGesture
        // when the count runs out, or a rescue before that.
        gesture_ = std::make_unique<Gesture>(Gesture{.backgroundFrames = pick(1, 40)});
    } else if (roll < 93) {
        gesture_ = std::make_unique<Gesture>(Gesture{.idleFrames = pick(100, 7000)});
    } else {
        input.tap(somewhereUseful(), secondFinger);
    }
}

// Presses at once; the moves follow from the next frame on. It overwrites the gesture held, so an
// earlier press must be lifted before.
void Monkey::startGesture(std::optional<engine::Vec2> at)
{
    engine::Vec2 from = at ? *at : somewhereUseful();
    engine::Vec2 to = chance(70) ? somewhereUseful() : anywhere();
    gesture_ = std::make_unique<Gesture>(Gesture{.from = from, .to = to, .frames = pick(1, 25), .cancelAtEnd = chance(12)});
    game_.engine().touchDown(from);
}

// Needs a gesture to be set. The reference g is gone once the gesture is reset, so the code leaves
// it alone from there on.
void Monkey::continueGesture()
{
    EngineHarness& input = game_.engine();
    Gesture& g = *gesture_;
    if (g.idleFrames > 0) {
        if (--g.idleFrames == 0) {
            gesture_.reset();
        }
        return;
    }
    if (g.backgroundFrames > 0) {
        if (--g.backgroundFrames == 0) {
            engine::Application::getInstance()->applicationWillEnterForeground();
            gesture_.reset();
        }
        return;
    }
    ++g.done;
    // With 4 frames, the finger moves to 0.25, 0.5 and 0.75 of the way, then to the end, where it
    // lifts. With 1 frame, it goes straight to the end.
    float t = static_cast<float>(g.done) / static_cast<float>(g.frames);
    engine::Vec2 at = g.from + (g.to - g.from) * std::min(t, 1.0f);
    if (g.done < g.frames) {
        input.touchMove(at);
        if (chance(3)) {
            input.tap(somewhereUseful(), secondFinger);
        }
        if (chance(2)) {
            input.key(engine::KeyCode::Back);
        }
        return;
    }
    // The last move comes before the lift, so the release happens where the finger was last
    // reported.
    input.touchMove(at);
    g.cancelAtEnd ? input.touchCancel(at) : input.touchUp(at);
    gesture_.reset();
    // The next press in the same input batch, as a quick player, two fingers or a hitch give; on
    // the play screen often on a tray piece, a pick-up right after a release.
    if (chance(30)) {
        Playarea* screen = playScreen();
        std::optional<engine::Vec2> tray = screen ? visibleTrayPiece(PlayView(screen)) : std::nullopt;
        startGesture(tray && chance(60) ? tray : std::nullopt);
    }
}

// Gives nothing when no tray piece shows, and the caller then starts its gesture elsewhere. Piece
// kinds count from 1, the last one included.
std::optional<engine::Vec2> Monkey::visibleTrayPiece(const PlayView& view)
{
    std::vector<engine::Vec2> shown;
    for (int kind = 1; kind <= pieceKindCount; ++kind) {
        engine::Sprite* piece = view.trayPiece(kind);
        if (piece->isVisible()) {
            shown.push_back(piece->getParent()->convertToWorldSpace(piece->getPosition()));
        }
    }
    if (shown.empty()) {
        return std::nullopt;
    }
    return shown[static_cast<std::size_t>(pick(0, static_cast<int>(shown.size()) - 1))];
}

// A move towards the stored solution, so that levels get won now and then: a wrong piece off, the
// right piece on, or a turn.
void Monkey::helpOnPlayScreen(Playarea* screen)
{
    PlayView view(screen);
    // Goes through the boxes in order and makes one move for the first that differs from the
    // solution, so a level takes several calls. When all boxes agree, it does nothing.
    for (int b = 0; b < boxCount; ++b) {
        engine::Sprite* piece = view.piece(b);
        int wanted = PieceIndex.at(static_cast<std::size_t>(b));
        engine::Vec2 boxAt = view.box(b)->getPosition();
        if (piece->isVisible() && piece->getTag() != wanted) {
            game_.engine().tap(view.closeButton(b)->getParent()->convertToWorldSpace(view.closeButton(b)->getPosition()));
            return;
        }
        // If the wanted piece is not in the tray, the call ends without a move, and later boxes
        // are not looked at.
        if (!piece->isVisible()) {
            engine::Sprite* tray = view.trayPiece(wanted);
            if (tray->isVisible()) {
                engine::Vec2 from = tray->getParent()->convertToWorldSpace(tray->getPosition());
                gesture_ = std::make_unique<Gesture>(Gesture{.from = from, .to = boxAt, .frames = pick(2, 12)});
                game_.engine().touchDown(from);
            }
            return;
        }
        // Both angles go through restingAngle before they are compared. One tap is made per call;
        // a piece that needs more turns gets them in later calls.
        if (restingAngle(static_cast<int>(piece->getRotation())) !=
            restingAngle(PieceRotation.at(static_cast<std::size_t>(b)))) {
            game_.engine().tap(view.turnButton(b)->getParent()->convertToWorldSpace(view.turnButton(b)->getPosition()));
            return;
        }
    }
}

// The one place where a frame is counted, for normal play and rescues alike, so the frame number
// in a fault is right for both. Clearing the log every 600 frames keeps it from growing through a
// long run.
void Monkey::stepOnce()
{
    game_.step();
    ++figures_.frames;
    if (figures_.frames % 600 == 0) {
        game_.clearLog();
    }
}

// The screen is taken to be the first child of the running scene. With no scene or no child, the
// name is empty.
std::string Monkey::screenType()
{
    engine::Scene* scene = game_.director().getRunningScene();
    return scene && scene->getChildrenCount() > 0 ? scene->getChildAt(0)->typeName() : "";
}

// Null on other screens, which callers use as the test for being in a level.
Playarea* Monkey::playScreen()
{
    engine::Scene* scene = game_.director().getRunningScene();
    return scene && scene->getChildrenCount() > 0 ? dynamic_cast<Playarea*>(scene->getChildAt(0)) : nullptr;
}

// Each fault once: the frames after it would only repeat it.
void Monkey::fault(const std::string& what)
{
    // The text alone, without seed and frame, decides whether a fault is new. A text with changing
    // numbers, such as a waiting time, can therefore appear more than once; the limit of 20 keeps
    // the list short.
    if (!faultsSeen_.insert(what).second) {
        return;
    }
    if (faults_.size() < 20) {
        faults_.push_back("seed " + std::to_string(seed_) + ", frame " + std::to_string(figures_.frames) + " on " +
                          screenType() + ": " + what);
    }
}

void Monkey::check()
{
    double now = game_.engine().elapsed();
    // Game time since the last check. It has to be taken on every call, or the next level would
    // start with the time of all the frames between.
    double dt = now - lastElapsed_;
    lastElapsed_ = now;
    figures_.screensVisited.insert(screenType());
    if (Playarea* screen = playScreen()) {
        for (int tag : {Playarea::overlayTag, Playarea::outcomeTag}) {
            if (engine::Node* overlay = screen->getChildByTag(tag)) {
                figures_.screensVisited.insert(overlay->typeName());
            }
        }
    }
    checkSceneChange();
    if (Playarea* screen = playScreen()) {
        checkBoard(screen, dt);
    } else {
        // A wait belongs to one stay on the play screen and must not carry over to the next.
        wonBoardWaiting_ = 0;
    }
    checkProgress();
}

// A scene change must have settled (its fade over) before the next one begins.
void Monkey::checkSceneChange()
{
    engine::Director& director = game_.director();
    engine::Scene* scene = director.getRunningScene();
    ++figures_.invariantsChecked;
    // Judged by the state of the frame before, so the fields are updated only afterwards. If B
    // replaces A and C replaces B while the fade still runs, the second change is a fault; the
    // very first scene has none before it and passes.
    if (scene != lastScene_ && lastScene_ != nullptr && lastInTransition_ && changeUnsettled_) {
        fault("a second scene change before the first had settled");
    }
    if (scene != lastScene_) {
        changeUnsettled_ = true;
        lastScene_ = scene;
    }
    lastInTransition_ = director.isInTransition();
    // With no transition running, the change counts as settled, even in the frame in which it
    // happened.
    if (!lastInTransition_) {
        changeUnsettled_ = false;
    }
}

void Monkey::checkBoard(Playarea* screen, double dt)
{
    PlayView view(screen);
    for (int kind = 1; kind <= pieceKindCount; ++kind) {
        ++figures_.invariantsChecked;
        // 0 places means that a piece was lost, 2 that it was doubled. The text then lists where
        // it was found.
        if (int places = view.placesOf(kind); places != 1) {
            std::string where;
            where += view.trayPiece(kind)->isVisible() ? " tray" : "";
            for (int b = 0; b < boxCount; ++b) {
                where += view.piece(b)->isVisible() && view.piece(b)->getTag() == kind ? " box" + std::to_string(b) : "";
            }
            where += view.isInHand(kind) ? " hand" : "";
            fault("piece kind " + std::to_string(kind) + " lies in " + std::to_string(places) + " places:" + where);
        }
    }
    Board board;
    bool animating = false;
    for (int b = 0; b < boxCount; ++b) {
        engine::Sprite* piece = view.piece(b);
        // A piece with a running action may be in the middle of a turn, so its angle is checked
        // only at rest. One busy piece also holds back the wait for the win below.
        bool busy = piece->getNumberOfRunningActions() > 0;
        animating = animating || busy;
        if (piece->isVisible() && !busy) {
            ++figures_.invariantsChecked;
            if (!isQuarterAngle(piece->getRotation())) {
                fault("box " + std::to_string(b) + "'s piece rests at " + std::to_string(piece->getRotation()));
            }
        }
        // Builds the board from what the sprites show, so the win is judged by what a player sees.
        BoardBox& described = board.boxes[static_cast<std::size_t>(b)];
        described.hasPiece = piece->isVisible();
        described.pieceKind = piece->getTag();
        described.pieceAngle = piece->getRotation();
        const std::vector<int>& animals = BoxAnimal[static_cast<std::size_t>(b)];
        // Stops at the shorter of the two lists, so neither is read or written past its end.
        for (std::size_t s = 0; s < animals.size() && s < described.animals.size(); ++s) {
            described.animals[s] = animals[s];
        }
    }
    ++figures_.invariantsChecked;
    bool running = !screen->isPaused() && !game_.director().isPaused() && !game_.director().isInTransition();
    // A background that is no longer fully opaque is the sign that the win has begun.
    bool unwon = view.background()->getOpacity() == 255;
    if (running && unwon && !animating && isBoardWon(board, getLevel(CurrentLevel))) {
        // Adds up only while the won board stays ready; a pause, a fade or an animation sets the
        // wait back to 0. At 0.033 s a frame, 45 frames give 1.485 s and the 46th passes the
        // limit.
        wonBoardWaiting_ += dt;
        if (wonBoardWaiting_ > winWithin) {
            fault("a won board has waited " + std::to_string(wonBoardWaiting_) + " s for its win");
            wonBoardWaiting_ = 0;
        }
    } else {
        wonBoardWaiting_ = 0;
    }
    // The win stays visible for many frames, so remembering the screen counts it once. The pointer
    // is only compared, never followed.
    if (!unwon && wonLatch_ != screen) {
        wonLatch_ = screen;
        ++figures_.levelsWon;
    }
}

void Monkey::checkProgress()
{
    figures_.invariantsChecked += 2;
    int reach = getReachLevel();
    int coins = getCoins();
    if (reach < reachLevel_) {
        fault("the reached level went down from " + std::to_string(reachLevel_) + " to " + std::to_string(reach));
    }
    if (coins < coins_) {
        fault("coins went down from " + std::to_string(coins_) + " to " + std::to_string(coins));
    }
    // Stored even after a fall, so the next frame compares with the new value and one loss is not
    // reported again and again.
    reachLevel_ = reach;
    coins_ = coins;
    // The stars take a look at 48 levels, so they are read every 120th frame only. A fall still
    // shows then, as the last values are kept.
    if (figures_.frames % 120 != 0) {
        return;
    }
    for (int level = 1; level <= levelCount; ++level) {
        ++figures_.invariantsChecked;
        int stars = getNumberOfStar(level);
        if (stars < stars_[static_cast<std::size_t>(level)]) {
            fault("level " + std::to_string(level) + "'s stars went down");
        }
        stars_[static_cast<std::size_t>(level)] = stars;
    }
}

// A back or continue button on the running scene, if one shows (the overlays that the back key
// does not close have one).
std::optional<engine::Vec2> Monkey::backButton()
{
    std::optional<engine::Vec2> found;
    // Depth-first walk with a list of its own; it needs a running scene. Hidden branches are
    // walked too, hence the check of the ancestors, and with several matches the last one visited
    // is returned.
    std::vector<const engine::Node*> pending{game_.director().getRunningScene()};
    while (!pending.empty()) {
        const engine::Node* node = pending.back();
        pending.pop_back();
        auto* sprite = dynamic_cast<const engine::Sprite*>(node);
        bool wayBack = sprite && (sprite->pictureName() == "Back.png" || sprite->pictureName() == "RateUs_Continue.png");
        if (wayBack && visibleWithAncestors(sprite)) {
            found = sprite->getParent()->convertToWorldSpace(sprite->getPosition());
        }
        for (const engine::Ptr<engine::Node>& child : node->getChildren()) {
            pending.push_back(child.get());
        }
    }
    return found;
}

// The way back to level select from wherever the monkey is: finish the gesture, come back from
// the background, then back keys (overlays close, screens leave) and the main screen's play button.
void Monkey::rescue()
{
    ++figures_.rescues;
    EngineHarness& input = game_.engine();
    if (gesture_) {
        // A stay in the background must end with a return to the foreground, or the rescue would
        // play on in an app that was never brought back.
        if (gesture_->backgroundFrames > 0) {
            engine::Application::getInstance()->applicationWillEnterForeground();
        } else {
            input.touchUp(gesture_->to);
        }
        gesture_.reset();
    }
    // The count starts anew with each rescue. Arriving is tested before anything is pressed, so a
    // rescue that starts on a settled level select takes no frame at all.
    for (int frame = 0; frame < rescueFrames; ++frame) {
        bool settled = !game_.director().isInTransition();
        std::string type = screenType();
        ++figures_.invariantsChecked;
        if (settled && type == "LevelScreen") {
            return;
        }
        // Acts on frames 29, 59, 89 and so on, which leaves a screen time to answer. On 29 and 89
        // the back key is pressed; on 59 and 119 a back button is tapped if one shows, otherwise
        // the key again. The splash screen is left to pass by itself.
        if (settled && frame % 30 == 29) {
            if (type == "MainScreen") {
                input.tap(playButton);
            } else if (std::optional<engine::Vec2> button = backButton(); button && frame % 60 == 59) {
                input.tap(*button);
            } else if (type != "SplashScreen") {
                input.key(engine::KeyCode::Back);
            }
        }
        // Rescue frames go through the same checks as normal play.
        stepOnce();
        check();
    }
    fault("cannot get back to level select");
}

} // namespace test
