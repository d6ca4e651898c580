// What the property actions do to a node: exact end values, the rotate-to turn rule, moves that
// carry a placement along, easings, frame animations, stopping and pausing.
#include <gtest/gtest.h>

#include <array>

#include <string>
#include <vector>

#include "support/EngineHarness.h"
#include "engine/core/ActionEase.h"
#include "engine/core/ActionGroup.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Animate.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"

using namespace engine;

namespace {

// Runs actions on a node in a live scene, steps the harness a counted number of frames and
// compares the node's properties with values worked out by hand. The first step after an action
// starts is its time zero, so at 1/60 s a step an action of n/60 s needs n + 1 steps to end; the
// step counts of 31 and 61 come from this. The easing tests are the exception: they evaluate the
// curve directly and run no frames.
class ActionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scene_ = Scene::create();
        node_ = scene_->addChild(Node::create());
        harness_.runScene(scene_);
    }

    // Declared before scene_, so it is destroyed after the fixture's reference to the scene is
    // released.
    test::EngineHarness harness_;
    Ptr<Scene> scene_;
    // A plain pointer to the child added to scene_; it is usable while the scene keeps that child.
    Node* node_ = nullptr;
};

// One turn in degrees. The start is first reduced by whole turns, then the difference to the
// target is brought within half a turn. From 10 to 350 the difference 340 becomes -20, so the turn
// ends on -10 and passes 0 halfway. From -450 the start becomes -90, so a turn to 0 is at -45
// halfway.
struct TurnCase {
    std::string name;
    float start;
    float target;
    float end;
    float halfway;
};

class RotateToTurn : public ActionTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(RotateToTurn, TurnsTheShorterWayFromTheReducedStart)
{
    const TurnCase& c = GetParam();
    node_->setRotation(c.start);
    node_->runAction(RotateTo::create(0.5f, c.target));
    harness_.step(16); // elapsed 0.25 s
    EXPECT_NEAR(node_->getRotation(), c.halfway, 1e-3);
    harness_.step(15);
    // The end is compared exactly and is not always the target as given: a start of 360 counts as
    // 0, and the target 450 is then reached as 90.
    EXPECT_EQ(node_->getRotation(), c.end);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Angles, RotateToTurn,
    ::testing::Values(TurnCase{"From0", 0, 90, 90, 45}, TurnCase{"From90", 90, 180, 180, 135},
                      TurnCase{"From180", 180, 270, 270, 225}, TurnCase{"From270", 270, 360, 360, 315},
                      TurnCase{"From360EndsOn90", 360, 450, 90, 45},
                      TurnCase{"BackwardsAcrossZero", 10, 350, -10, 0},
                      TurnCase{"NegativeStartKeepsItsSign", -450, 0, 0, -45}),
    [](const ::testing::TestParamInfo<TurnCase>& info) { return info.param.name; });

// Odd values whose float arithmetic would not land exactly on the end by interpolation.
TEST_F(ActionTest, IntervalActionsEndExactlyOnTheirValues)
{
    node_->setPosition(0.1f, 0.7f);
    node_->setScale(0.3f);
    node_->setOpacity(3);
    node_->runAction(Spawn::create(MoveTo::create(0.7f, Vec2(100.3f, -7.9f)), ScaleTo::create(0.3f, 1.1f, 0.7f),
                                   FadeTo::create(0.9f, 254)));
    // The longest part sets the count: 54 frames of 1/60 s after the first make 0.9 s. The move
    // and the scale finish earlier, so their values must also hold while the fade is still
    // running.
    harness_.step(55); // elapsed 0.9 s
    EXPECT_EQ(node_->getPosition(), Vec2(100.3f, -7.9f));
    EXPECT_EQ(node_->getScaleX(), 1.1f);
    EXPECT_EQ(node_->getScaleY(), 0.7f);
    EXPECT_EQ(node_->getOpacity(), 254);
}

TEST_F(ActionTest, IntervalActionsInterpolateInBetween)
{
    node_->setOpacity(0);
    node_->runAction(Spawn::create(MoveBy::create(1.0f, Vec2(60, -120)), FadeIn::create(1.0f), ScaleTo::create(1.0f, 3)));
    harness_.step(31); // elapsed 0.5 s
    EXPECT_NEAR(node_->getPositionX(), 30, 1e-3);
    EXPECT_NEAR(node_->getPositionY(), -60, 1e-3);
    // Half of 255 is 127.5, so this expects rounding to the nearest whole opacity; cutting off the
    // fraction would give 127.
    EXPECT_EQ(node_->getOpacity(), 128);
    EXPECT_NEAR(node_->getScale(), 2, 1e-5);
}

// The drag picture's return: a placement inside the same spawn parks the node and the move carries
// it along instead of pulling it back.
TEST_F(ActionTest, PlacementDuringAMoveIsCarriedAlong)
{
    node_->setPosition(200, 300);
    node_->runAction(Spawn::create(MoveTo::create(1.0f, Vec2(100, 100)), Place::create(Vec2(1000000, 1000000))));
    harness_.step(61);
    // The move from (200, 300) to (100, 100) is a shift of (-100, -200). That shift is added to
    // the placed position, so the node does not end on the move's own target.
    EXPECT_EQ(node_->getPosition(), Vec2(1000000 - 100, 1000000 - 200));
}

TEST_F(ActionTest, PositionSetByTheGameDuringAMoveIsKept)
{
    node_->runAction(MoveBy::create(1.0f, Vec2(100, 0)));
    harness_.step(31);
    // At this point the move has covered 50 of its 100 units. The shift in y comes from outside
    // the action, and the remaining frames must add to it and not write over it.
    node_->setPosition(node_->getPosition() + Vec2(0, 40));
    harness_.step(30);
    EXPECT_NEAR(node_->getPositionX(), 100, 1e-3);
    EXPECT_NEAR(node_->getPositionY(), 40, 1e-3);
}

TEST_F(ActionTest, InstantActionsPlaceShowAndHide)
{
    node_->runAction(Sequence::create(Hide::create(), Delay::create(0.5f), Show::create(), Place::create(Vec2(5, 6))));
    harness_.step();
    EXPECT_FALSE(node_->isVisible());
    // With the first step this makes 31 frames, or 0.5 s elapsed. The delay ends there, and both
    // instant actions behind it act within that same frame.
    harness_.step(30);
    EXPECT_TRUE(node_->isVisible());
    EXPECT_EQ(node_->getPosition(), Vec2(5, 6));
}

struct EaseCase {
    std::string name;
    // A plain function pointer, which the lambdas in the table convert to because they capture
    // nothing. Each call wraps the given action in a new ease.
    Ptr<ActionEase> (*make)(const Ptr<FiniteTimeAction>&);
    float lowest;  // the least value the curve reaches (below 0: pulls back)
    float highest; // the greatest value (above 1: overshoots)
    // The curve at t = 0.25, 0.5, 0.75 and 0.9: the shape between the ends (the bounce's heights,
    // the back's pull).
    std::array<float, 4> interior;
};

class EaseCurve : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseCurve, StartsAtZeroEndsAtOneAndStaysInItsRange)
{
    // The one-second delay only gives the ease something to wrap, since the curve is called
    // directly with t.
    Ptr<ActionEase> ease = GetParam().make(Delay::create(1.0f));
    EXPECT_EQ(ease->ease(0.0f), 0.0f);
    EXPECT_EQ(ease->ease(1.0f), 1.0f);
    // Starting both at 0 does not hide anything, because the curve's value at t = 0 was just
    // checked to be 0.
    float low = 0, high = 0;
    for (int i = 0; i <= 100; ++i) {
        float v = ease->ease(static_cast<float>(i) / 100.0f);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_NEAR(low, GetParam().lowest, 0.01);
    EXPECT_NEAR(high, GetParam().highest, 0.01);
}

TEST_P(EaseCurve, PassesThroughItsInteriorValues)
{
    Ptr<ActionEase> ease = GetParam().make(Delay::create(1.0f));
    const std::array<float, 4> at{0.25f, 0.5f, 0.75f, 0.9f};
    for (std::size_t i = 0; i < at.size(); ++i) {
        EXPECT_NEAR(ease->ease(at[i]), GetParam().interior[i], 1e-4) << "t = " << at[i];
    }
}

// The scroll view's ease-out runs ahead of linear time everywhere between the ends.
TEST(EaseOutCurve, RunsAheadOfLinear)
{
    Ptr<ActionEase> ease = EaseOut::create(Delay::create(1.0f), 2.0f);
    for (int i = 1; i < 100; ++i) {
        float t = static_cast<float>(i) / 100.0f;
        EXPECT_GT(ease->ease(t), t) << "t = " << t;
    }
}

// The in-out curves are symmetric about the middle, so their values at 0.25 and 0.75 add up to 1:
// for the bounce, 0.1171875 + 0.8828125. The plain ease-out with rate 2 is the square root of t,
// which gives 0.5 at t = 0.25.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseCurve,
    ::testing::Values(
        EaseCase{"BackIn", [](const Ptr<FiniteTimeAction>& a) -> Ptr<ActionEase> { return EaseBackIn::create(a); },
                 -0.1f, 1.0f, {-0.0641365f, -0.0876975f, 0.1825903f, 0.5911720f}},
        EaseCase{"BackInOut",
                 [](const Ptr<FiniteTimeAction>& a) -> Ptr<ActionEase> { return EaseBackInOut::create(a); }, -0.1f,
                 1.1f, {-0.0996818f, 0.5f, 1.0996818f, 1.0375186f}},
        EaseCase{"BounceOut",
                 [](const Ptr<FiniteTimeAction>& a) -> Ptr<ActionEase> { return EaseBounceOut::create(a); }, 0.0f,
                 1.0f, {0.4726563f, 0.765625f, 0.9726563f, 0.988125f}},
        EaseCase{"BounceInOut",
                 [](const Ptr<FiniteTimeAction>& a) -> Ptr<ActionEase> { return EaseBounceInOut::create(a); }, 0.0f,
                 1.0f, {0.1171875f, 0.5f, 0.8828125f, 0.97f}},
        EaseCase{"Out", [](const Ptr<FiniteTimeAction>& a) -> Ptr<ActionEase> { return EaseOut::create(a, 2.0f); },
                 0.0f, 1.0f, {0.5f, 0.7071068f, 0.8660254f, 0.9486833f}}),
    [](const ::testing::TestParamInfo<EaseCase>& info) { return info.param.name; });

// The press pulse wrapped in a bounce: an eased sequence still runs its parts and ends exactly.
TEST_F(ActionTest, EasedSequenceEndsOnItsLastPartsValue)
{
    node_->runAction(EaseBounceOut::create(Sequence::create(ScaleTo::create(0.3f, 0.9f), ScaleTo::create(0.2f, 1.0f))));
    // Nine frames after the first are 0.15 s of 0.5 s, so t = 0.3. The bounce turns that into
    // about 0.68, or 0.34 s of the sequence, which is already in its second part and on the way
    // back from 0.9.
    harness_.step(10);
    EXPECT_NE(node_->getScale(), 1.0f);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1);
    harness_.step(21);
    EXPECT_EQ(node_->getScale(), 1.0f);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTest, FrameAnimationShowsEachFrameForItsDelay)
{
    Sprite* sprite = scene_->addChild(Sprite::create("Walk0.png"));
    Ptr<Animation> animation = Animation::create({}, 0.1f);
    for (const char* file : {"Walk1.png", "Walk2.png", "Walk3.png"}) {
        ASSERT_TRUE(animation->addPicture(file));
    }
    sprite->runAction(Animate::create(animation));
    std::vector<std::pair<std::string, int>> shown; // each picture with the frame it appeared on
    // At 0.1 s a picture the changes fall six frames apart, on frames 1, 7 and 13, and the
    // animation ends on frame 19. The twentieth frame shows that the last picture stays and
    // Walk0.png does not come back.
    for (int frame = 1; frame <= 20; ++frame) {
        harness_.step();
        if (shown.empty() || shown.back().first != sprite->pictureName()) {
            shown.emplace_back(sprite->pictureName(), frame);
        }
    }
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, int>>{{"Walk1.png", 1}, {"Walk2.png", 7}, {"Walk3.png", 13}}));
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTest, StoppingByPointerAndByTag)
{
    Action* keep = node_->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    Ptr<Action> tagged = RotateTo::create(1.0f, 90);
    // The tag is set before the action starts, and the test looks it up by this number later.
    tagged->setTag(7);
    node_->runAction(tagged);
    Action* other = node_->runAction(FadeOut::create(1.0f));
    harness_.step(31);
    node_->stopActionByTag(7);
    node_->stopAction(other);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1);
    EXPECT_EQ(node_->getActionByTag(7), nullptr);
    float angle = node_->getRotation();
    std::uint8_t opacity = node_->getOpacity();
    // The remaining half second lets the untouched move reach 60, while the stopped turn and fade
    // must stay at the values they had when stopped.
    harness_.step(30);
    EXPECT_EQ(node_->getRotation(), angle);
    EXPECT_EQ(node_->getOpacity(), opacity);
    EXPECT_EQ(node_->getPositionX(), 60);
    EXPECT_NE(keep, nullptr);
}

TEST_F(ActionTest, PauseHoldsActionsWhereTheyAreAndResumeGoesOn)
{
    node_->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    harness_.step(31);
    node_->pause();
    // The 100 paused frames must not count as action time: the move waits at 30 and needs just its
    // other 30 frames after resuming.
    harness_.step(100);
    EXPECT_NEAR(node_->getPositionX(), 30, 1e-3);
    node_->resume();
    harness_.step(30);
    EXPECT_EQ(node_->getPositionX(), 60);
}

// Pausing is per node: a paused parent does not hold its children.
TEST_F(ActionTest, PauseIsNotRecursive)
{
    Node* child = node_->addChild(Node::create());
    child->runAction(MoveBy::create(0.5f, Vec2(10, 0)));
    node_->pause();
    harness_.step(31);
    EXPECT_EQ(child->getPositionX(), 10);
}

TEST_F(ActionTest, DirectorPauseStopsEverything)
{
    int updates = 0, timers = 0;
    struct Counter : Node {
        int* count = nullptr;
        void update(float) override { ++*count; }
    };
    Ptr<Counter> counter = make<Counter>();
    counter->count = &updates;
    scene_->addChild(counter);
    counter->scheduleUpdate();
    // An interval of 0 asks for a call on each frame, so a timer that ignored the pause would show
    // up at once.
    counter->schedule([&] { ++timers; }, 0.0f);
    node_->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    harness_.director().pause();
    harness_.step(30);
    EXPECT_EQ(node_->getPositionX(), 0);
    EXPECT_EQ(updates + timers, 0);
    harness_.director().resume();
    // The move was added before the pause but has had no frame yet, so its time zero is the first
    // step after resuming and it needs all 61.
    harness_.step(61);
    EXPECT_EQ(node_->getPositionX(), 60);
    EXPECT_EQ(updates, 61);
}

} // namespace
