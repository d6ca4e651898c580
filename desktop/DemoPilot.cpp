// The demo pilot: reads the screen, plans a few moves, plays them.
#include "desktop/DemoPilot.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "desktop/SceneQuery.h"
#include "engine/core/Log.h"
#include "game/play/BoardRules.h"
#include "game/play/LevelCatalogue.h"

namespace {

using Type = ScriptCommand::Type;

// A watchable pace: a look before each move, a slow drag, time for the animations to end.
constexpr double LookSeconds = 0.6;
constexpr double DragSeconds = 0.8;
constexpr double SettleSeconds = 1.0;
constexpr double IdleSeconds = 0.25;
// The level list's first-visit sweep down and back up.
constexpr double SweepSeconds = 3.4;
constexpr int OutcomeTag = 555;

ScriptCommand command(Type type)
{
    ScriptCommand made;
    made.type = type;
    return made;
}

ScriptCommand wait(double seconds)
{
    ScriptCommand made = command(Type::Wait);
    made.seconds = seconds;
    return made;
}

ScriptCommand tap(engine::Vec2 point)
{
    ScriptCommand made = command(Type::Tap);
    made.point = point;
    return made;
}

ScriptCommand drag(engine::Vec2 from, engine::Vec2 to)
{
    ScriptCommand made = command(Type::Drag);
    made.point = from;
    made.to = to;
    made.seconds = DragSeconds;
    return made;
}

// The angle a piece rests at, in 0-270.
int quarterTurns(float degrees)
{
    // Rounds first, then wraps. The C++ remainder keeps the sign of its left side, so negative
    // angles need a full turn added: -90 gives -90 and then 270, while 450 gives 90 and 359.7
    // rounds to 360 and gives 0.
    int angle = static_cast<int>(std::lround(degrees)) % 360;
    return angle < 0 ? angle + 360 : angle;
}

} // namespace

std::string demoScreenshotDir(const std::string& dataDir)
{
    return dataDir + "/demo";
}

DemoPilot::DemoPilot(engine::Director& director, engine::Backend& backend, std::string screenshotDir,
                     engine::BackendSink* input)
    : director_(director), backend_(backend), screenshotDir_(std::move(screenshotDir)), input_(input)
{
    // The error_code overload of create_directories reports failure without throwing, so a folder
    // that cannot be made does not stop the demo from starting.
    if (!screenshotDir_.empty()) {
        std::error_code failed;
        std::filesystem::create_directories(screenshotDir_, failed);
        engine::log("demo: screenshots go to %s", screenshotDir_.c_str());
    }
}

void DemoPilot::runFrame(double dt)
{
    if (finished_) {
        return;
    }
    // Only the dt handed in is counted, so the limit follows game time and a headless run reaches
    // it after the same number of frames on any machine.
    seconds_ += dt;
    if (seconds_ > longestSeconds) {
        engine::log("demo: level %d not won within %.0f s (can it be opened with this store?); stopping", demoLevel,
                    longestSeconds);
        finished_ = gaveUp_ = true;
        return;
    }
    // A batch is played to its end before the screen is read again, so each plan starts from what
    // the previous moves led to.
    if (moves_ && !moves_->finished()) {
        moves_->runFrame(dt);
        return;
    }
    // The new batch gets this frame's dt at once, so no frame passes without a player running.
    moves_ = input_ ? std::make_unique<ScriptPlayer>(plan(), director_, backend_, *input_)
                    : std::make_unique<ScriptPlayer>(plan(), director_, backend_);
    moves_->runFrame(dt);
}

std::vector<ScriptCommand> DemoPilot::plan()
{
    engine::Scene* scene = director_.getRunningScene();
    // During a transition there may be no single settled screen to aim at, so the pilot only waits
    // and looks again.
    if (!scene || director_.isInTransition()) {
        return {wait(IdleSeconds)};
    }
    std::vector<ScriptCommand> moves;
    engine::Size design = director_.getDesignSize();
    if (engine::Node* playarea = findType(*scene, "Playarea")) {
        return planPlay(*playarea);
    }
    if (findType(*scene, "LevelScreen")) {
        // planPlay sets won_ on an earlier pass. finished_ is set before the screenshot has been
        // played: runFrame still steps the new player once in this frame, and later calls return
        // at the top. The picture is therefore queued alone, without a wait before it.
        if (won_) {
            addScreenshot(moves, "LevelScreen");
            finished_ = true;
            engine::log("demo: level %d won, back at the level list", demoLevel);
            return moves;
        }
        if (!listSettled_) {
            listSettled_ = true;
            return {wait(SweepSeconds)};
        }
        engine::Node* thumb = findNode(*scene, [design](const engine::Node& node) {
            return node.getTag() == demoLevel && std::string(node.typeName()) == "Button" && isShown(node, design);
        });
        // The thumb is tapped once only. chosen_ stays false while no shown thumb is found, so the
        // search repeats; once it is set, further passes over this screen just idle.
        moves = chosen_ ? std::vector<ScriptCommand>{} : tapOn(thumb);
        chosen_ = chosen_ || thumb;
    } else if (findType(*scene, "LevelStart")) {
        moves = tapOn(findShownPicture(*scene, "StartButton.png", design));
    } else if (findType(*scene, "MainScreen")) {
        moves = tapOn(findShownPicture(*scene, "Mainscreen_PLAY.png", design));
    }
    if (!moves.empty()) {
        addScreenshot(moves, scene->getChildrenCount() ? scene->getChildAt(0)->typeName() : "Scene");
    }
    // The argument is worked out before the push, so empty() still tells whether a move was
    // planned. A tap gives look 0.6 s, picture if wanted, tap, settle 1.0 s; nothing to do gives a
    // lone 0.25 s wait.
    moves.push_back(wait(moves.empty() ? IdleSeconds : SettleSeconds));
    return moves;
}

std::vector<ScriptCommand> DemoPilot::planPlay(engine::Node& playarea)
{
    std::vector<ScriptCommand> moves;
    if (playarea.getChildByTag(OutcomeTag)) {
        won_ = true;
        return {wait(IdleSeconds)};
    }
    // Stops at the first box that yields a move, so one batch holds one drag or one tap and the
    // board is read afresh before the next.
    for (int box = 0; box < boxCount && moves.empty(); ++box) {
        planBox(playarea, box, moves);
    }
    if (!moves.empty()) {
        addScreenshot(moves, "Playarea");
    }
    moves.push_back(wait(moves.empty() ? IdleSeconds : SettleSeconds));
    return moves;
}

bool DemoPilot::planBox(engine::Node& playarea, int box, std::vector<ScriptCommand>& moves)
{
    const Level* level = findLevel(demoLevel);
    std::vector<engine::Sprite*> boxes = boardBoxes(playarea);
    // The size check must come before boxes[box] is read, since the caller counts up to boxCount
    // whatever the board holds.
    if (!level || boxes.size() != boxCount) {
        return false;
    }
    engine::Sprite* piece = pieceOn(*boxes[box]);
    // A piece still moving has no final angle or place yet. Its box is skipped for this pass, and
    // planPlay goes on to the next one.
    if (!piece || piece->getNumberOfRunningActions() > 0) {
        return false;
    }
    int kind = level->pieceIndex[box];
    engine::Size design = director_.getDesignSize();
    // A hidden piece marks a box still to be filled, so the matching tray picture is dragged
    // there. Its turning is left to a later pass, when the piece is visible.
    if (!piece->isVisible()) {
        engine::Sprite* trayPiece = findShownPicture(playarea, "PieceSelection_" + std::to_string(kind) + ".png", design);
        if (trayPiece) {
            moves = {wait(LookSeconds), drag(worldCentre(*trayPiece), worldCentre(*boxes[box]))};
        }
        return trayPiece != nullptr;
    }
    // One tap per pass: the angle is compared again after the settle wait, and tapping ends when
    // it equals the stored one.
    if (quarterTurns(piece->getRotation()) != restingAngle(level->pieceRotation[box])) {
        std::vector<engine::Sprite*> turns = findPictures(*piece, "Rotation.png");
        engine::Sprite* turn = turns.empty() ? nullptr : turns.front();
        moves = tapOn(turn);
        return turn != nullptr;
    }
    return false;
}

std::vector<ScriptCommand> DemoPilot::tapOn(const engine::Node* control)
{
    // A missing control gives an empty list, which plan and planPlay treat as nothing to do yet,
    // so the search is tried again after the idle wait.
    if (!control) {
        return {};
    }
    return {wait(LookSeconds), tap(worldCentre(*control))};
}

void DemoPilot::addScreenshot(std::vector<ScriptCommand>& commands, const std::string& screen)
{
    if (screenshotDir_.empty()) {
        return;
    }
    ScriptCommand shot = command(Type::Screenshot);
    char number[16];
    std::snprintf(number, sizeof number, "%02d", ++pictures_);
    shot.file = screenshotDir_ + "/demo-" + number + "-" + screen + ".png";
    // Goes in after the opening look and before the tap or drag, so the picture shows the screen
    // as it was when the move was chosen. An empty list has no look to follow, so the shot goes
    // first.
    commands.insert(commands.begin() + (commands.empty() ? 0 : 1), shot);
}
