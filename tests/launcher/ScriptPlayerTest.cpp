// The script player: on which frame each command's input arrives, and where, through the
// director's entry points on a view of another size than the design.
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "desktop/ScriptPlayer.h"
#include "engine/core/Application.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Layer.h"
#include "game/app/GameState.h"

namespace {

// One input event as a listener saw it: frame, what, and the design point or key code.
struct Seen {
    // Taken from the director's frame count when the listener runs, so a test can compare it with
    // the count that play() returns.
    std::uint64_t frame;
    std::string what;
    // For a key event x holds the key code and y is 0, so that touches and keys fit in one ordered
    // list.
    engine::Vec2 point;
    // Compares all three fields, so one list comparison checks timing, kind, place and order
    // together.
    bool operator==(const Seen&) const = default;
};

// GoogleTest prints a failed comparison through this operator; without it a mismatch would show up
// as raw bytes.
std::ostream& operator<<(std::ostream& out, const Seen& seen)
{
    return out << seen.frame << ' ' << seen.what << " (" << seen.point.x << ", " << seen.point.y << ")";
}

class ScriptPlayerTest : public testing::Test {
protected:
    // The view differs from the design size while the expected points are the script's own
    // numbers, so a test passes only if the points survive the conversion to view pixels and back.
    ScriptPlayerTest() : game_({.viewPixels = {320, 568}})
    {
        game_.step();
        engine::Ptr<engine::Scene> scene = engine::Scene::create();
        engine::Ptr<engine::Layer> probe = engine::Layer::create();
        scene->addChild(probe);
        listen(probe.get());
        game_.engine().runScene(scene);
    }

    void listen(engine::Node* node)
    {
        // Each listener below keeps its own copy of this small function, and all the copies append
        // to the one seen_ list in the order of arrival.
        auto record = [this](const char* what, engine::Vec2 point) {
            seen_.push_back({game_.director().frameCount(), what, point});
        };
        auto touches = engine::EventListenerTouchOneByOne::create();
        touches->onTouchBegan = [record](engine::Touch* t, engine::Event*) {
            record("down", t->getLocation());
            // Claims the touch, so that its moves and its lift come to this listener as well.
            return true;
        };
        touches->onTouchMoved = [record](engine::Touch* t, engine::Event*) { record("move", t->getLocation()); };
        touches->onTouchEnded = [record](engine::Touch* t, engine::Event*) { record("up", t->getLocation()); };
        auto keys = engine::EventListenerKeyboard::create();
        keys->onKeyPressed = [record](engine::KeyCode c, engine::Event*) { record("press", {float(c), 0}); };
        keys->onKeyReleased = [record](engine::KeyCode c, engine::Event*) { record("release", {float(c), 0}); };
        game_.director().eventDispatcher().addEventListener(touches, node);
        game_.director().eventDispatcher().addEventListener(keys, node);
    }

    // Plays the script frame by frame; returns the frame count at the start.
    std::uint64_t play(const std::string& text)
    {
        ScriptResult script = parseScript(text);
        // An EXPECT and not an ASSERT, because ASSERT macros can't be used in a function that
        // returns a value.
        EXPECT_TRUE(script.ok()) << script.error;
        ScriptPlayer player(script.commands, game_.director(), game_.backend());
        std::uint64_t start = game_.director().frameCount();
        // The limit of 1000 frames, about 16.7 s of script, turns a script that never ends into a
        // failure below and not a hang.
        for (int frame = 0; !player.finished() && frame < 1000; ++frame) {
            // Input goes in before the step, so a command run on the first pass is seen at exactly
            // the returned start count.
            player.runFrame(1.0 / 60.0);
            game_.step();
        }
        EXPECT_TRUE(player.finished());
        return start;
    }

    test::GameHarness game_;
    std::vector<Seen> seen_;
};

TEST_F(ScriptPlayerTest, CommandsArriveOnTheirFramesAtTheirDesignPoints)
{
    // The wait of 0.05 s is three frames, from the lift at f + 1 to the press at f + 4. The drag
    // then takes three frames, each moving a third of (30, 60). The later commands take no time,
    // so they share frame f + 7.
    std::uint64_t f = play("tap 100 200\n"
                           "wait 0.05\n"
                           "drag 10 20 40 80 0.05\n"
                           "back\n"
                           "key 9\n"
                           "down 5 6\nmove 7 8\nup 9 10\n");
    std::vector<Seen> expected{
        {f, "down", {100, 200}},     {f + 1, "up", {100, 200}},    // a tap holds for one frame
        {f + 4, "down", {10, 20}},                                   // after three frames of waiting
        {f + 5, "move", {20, 40}},   {f + 6, "move", {30, 60}},   {f + 7, "move", {40, 80}},
        {f + 7, "up", {40, 80}},                                     // lifted with the last move
        {f + 7, "press", {6, 0}},    {f + 7, "release", {6, 0}}, // back: press and release
        {f + 7, "press", {9, 0}},    {f + 7, "release", {9, 0}},
        {f + 7, "down", {5, 6}},     {f + 7, "move", {7, 8}},     {f + 7, "up", {9, 10}},
    };
    EXPECT_EQ(seen_, expected);
}

TEST_F(ScriptPlayerTest, WaitsAddUpToWholeSecondsOfFrames)
{
    std::uint64_t f = play("wait 1\ntap 1 1\nwait 0.5\nwait 0.5\ntap 2 2\n");
    ASSERT_EQ(seen_.size(), 4u);
    EXPECT_EQ(seen_[0].frame, f + 60);
    // The second press comes after 60 frames of waiting, one frame for holding the first tap, then
    // 30 + 30 frames: f + 121. Index 2 is that press because index 1 is the first tap's lift.
    EXPECT_EQ(seen_[2].frame, f + 60 + 1 + 60);
}

TEST_F(ScriptPlayerTest, LifeCycleAndRewardGoThroughTheirEntryPoints)
{
    play("background\n");
    EXPECT_TRUE(game_.director().isPaused());
    play("foreground\n");
    EXPECT_FALSE(game_.director().isPaused());
    // Cleared first, since a true left in this global by earlier code would make the check pass
    // without the command.
    isGiveRewards = false;
    play("reward\n");
    EXPECT_TRUE(isGiveRewards);
}

TEST_F(ScriptPlayerTest, QuitStopsTheScript)
{
    ScriptResult script = parseScript("quit\ntap 1 1\n");
    ScriptPlayer player(script.commands, game_.director(), game_.backend());
    // One call is enough: the tap needs no waiting, so without the quit it would have been sent
    // during this same call.
    player.runFrame(1.0 / 60.0);
    EXPECT_TRUE(player.quitRequested());
    game_.step(2);
    EXPECT_TRUE(seen_.empty());
}

} // namespace
