// The scene graph: draw order, transforms and conversions, bounding boxes, opacity cascade,
// lifecycle, clean-up and ownership.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineHarness.h"
#include "support/RecordingRenderer.h"
#include "engine/core/ActionGroup.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"

using namespace engine;

namespace {

// Counts its lifecycle calls and reports its destruction.
class Probe : public Node {
public:
    // Both counters rise after the base class call, so a count shows that the engine's own enter
    // or exit step has finished too.
    int enters = 0;
    int exits = 0;
    // Optional. It points at a bool owned by the test, which must outlive the probe; a deleted
    // probe can't be asked anything, so its destructor reports through this pointer.
    bool* destroyed = nullptr;
    const char* typeName() const override { return "Probe"; }
    void onEnter() override
    {
        Node::onEnter();
        ++enters;
    }
    void onExit() override
    {
        Node::onExit();
        ++exits;
    }
    ~Probe() override
    {
        if (destroyed) {
            *destroyed = true;
        }
    }
};

// Runs one draw pass from the identity transform and returns the recorded names in drawing order.
// A plain Node adds no name, so a test may use one as the root without it showing up in the list.
std::vector<std::string> drawOrder(Node& root)
{
    test::RecordingRenderer renderer;
    root.visit(renderer, AffineTransform::identity());
    return renderer.names();
}

// The tolerance absorbs the float error of sines and cosines. The "x" and "y" labels tell which
// coordinate missed.
void expectNear(Vec2 actual, Vec2 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y";
}

// B and E have z -1, so they come before the parent; A and C at 0 and D at 2 come after it. Within
// -1 and within 0, the order of adding decides.
TEST(NodeOrder, ChildrenDrawByZThenArrivalNegativeBeforeTheParent)
{
    test::EngineHarness harness;
    Ptr<Sprite> parent = Sprite::create("Parent.png");
    parent->addChild(Sprite::create("A.png"), 0);
    parent->addChild(Sprite::create("B.png"), -1);
    parent->addChild(Sprite::create("C.png"), 0);
    parent->addChild(Sprite::create("D.png"), 2);
    parent->addChild(Sprite::create("E.png"), -1);
    EXPECT_EQ(drawOrder(*parent),
              (std::vector<std::string>{"B.png", "E.png", "Parent.png", "A.png", "C.png", "D.png"}));
    // The child list itself is in z order by now: index 0 is one of the -1 children, although A
    // was added first.
    EXPECT_EQ(parent->getChildAt(0)->getLocalZOrder(), -1);
}

TEST(NodeOrder, ChangingZResortsKeepingArrivalForTies)
{
    // Declared before the nodes, so it is destroyed after them. The tests here follow the same
    // order.
    test::EngineHarness harness;
    Ptr<Node> parent = Node::create();
    Sprite* a = parent->addChild(Sprite::create("A.png"));
    parent->addChild(Sprite::create("B.png"));
    Sprite* c = parent->addChild(Sprite::create("C.png"));
    // A and C both move past B, which stays at 0, and A still comes before C because the two share
    // z 5.
    a->setLocalZOrder(5);
    c->setLocalZOrder(5);
    EXPECT_EQ(drawOrder(*parent), (std::vector<std::string>{"B.png", "A.png", "C.png"}));
    // A hidden child stays in the list but is left out of the draw pass, so the other two keep
    // their order.
    a->setVisible(false);
    EXPECT_EQ(drawOrder(*parent), (std::vector<std::string>{"B.png", "C.png"}));
}

TEST(NodeOrder, AddWithoutZOrTagKeepsTheChildsOwn)
{
    test::EngineHarness harness;
    Ptr<Node> parent = Node::create();
    Ptr<Node> child = Node::create();
    // Set before adding: the one-argument addChild must leave both values alone and not put back
    // defaults.
    child->setLocalZOrder(3);
    child->setTag(9);
    parent->addChild(child);
    EXPECT_EQ(child->getLocalZOrder(), 3);
    EXPECT_EQ(parent->getChildByTag(9), child.get());
    // This overload overwrites z and tag with 1 and 4, and the lookup by tag below finds the new
    // child.
    parent->addChild(Node::create(), 1, 4);
    EXPECT_EQ(parent->getChildByTag(4)->getLocalZOrder(), 1);
    // An unknown tag and an index equal to the child count (two children, index 2) both give null.
    EXPECT_EQ(parent->getChildByTag(77), nullptr);
    EXPECT_EQ(parent->getChildAt(2), nullptr);
}

TEST(NodeOrder, AChildWithAParentIsNotAddedTwice)
{
    test::EngineHarness harness;
    Ptr<Node> first = Node::create();
    Ptr<Node> second = Node::create();
    Node* child = first->addChild(Node::create());
    // The second add is refused with a log line and without moving the child, so its first parent
    // remains its owner and the raw pointer stays valid.
    second->addChild(child);
    EXPECT_EQ(child->getParent(), first.get());
    EXPECT_EQ(second->getChildrenCount(), 0u);
    EXPECT_TRUE(harness.logContains("already has a parent"));
}

// A panel turned a quarter clockwise and scaled, holding a sprite with an off-centre anchor.
class NestedSpaces : public ::testing::Test {
protected:
    // The resulting mapping of a panel point is x' = 300 + 0.5 * (y - 50) and y' = 400 - 2 * (x -
    // 100), with y pointing up. The expected values in the tests follow from it.
    void SetUp() override
    {
        panel_ = Node::create();
        panel_->setContentSize(Size(200, 100));
        panel_->setAnchorPoint(Vec2(0.5f, 0.5f));
        panel_->setPosition(300, 400);
        panel_->setRotation(90);
        panel_->setScale(2, 0.5f);
        child_ = panel_->addChild(Sprite::create("Piece.png")); // 100 x 100, centred anchor
        // Measured in the panel's own units, so the child's centre lands at (285, 500) in the
        // world.
        child_->setPosition(50, 20);
        child_->setScale(0.5f);
        child_->setRotation(45);
    }

    // First member, so it is built before the nodes and destroyed after them.
    test::EngineHarness harness_;
    Ptr<Node> panel_;
    // Not owning: the panel's child list keeps the sprite alive.
    Sprite* child_ = nullptr;
};

TEST_F(NestedSpaces, PanelPointsMapToTheWorldAndBack)
{
    // Local (100, 50) is the panel's centre, so it lands on the position.
    expectNear(panel_->convertToWorldSpace(Vec2(100, 50)), Vec2(300, 400));
    // One local unit along x: scaled by 2, then turned clockwise: it points down the screen.
    expectNear(panel_->convertToWorldSpace(Vec2(101, 50)), Vec2(300, 398));
    // One local unit along y: scaled by 0.5, turned: it points right.
    expectNear(panel_->convertToWorldSpace(Vec2(100, 51)), Vec2(300.5f, 400));
    // The inverse of the second case above, so both directions must agree on the order of scale
    // and turn.
    expectNear(panel_->convertToNodeSpace(Vec2(300, 398)), Vec2(101, 50));
}

TEST_F(NestedSpaces, ChildRoundTripsThroughWorldSpace)
{
    // The child's 45 degree turn under the panel's uneven scale shears the result, which no single
    // rotation and scale could describe. The points come back only if the whole chain of matrices
    // is inverted.
    for (Vec2 p : {Vec2(0, 0), Vec2(100, 100), Vec2(13, 71)}) {
        expectNear(child_->convertToNodeSpace(child_->convertToWorldSpace(p)), p);
    }
    // The child's centre sits at its position in the panel.
    expectNear(child_->convertToWorldSpace(Vec2(50, 50)), panel_->convertToWorldSpace(Vec2(50, 20)));
}

// The box covers the node's own scale, rotation and position but nothing from its ancestors: the
// panel's stretch must not show in the child's box.
TEST_F(NestedSpaces, BoundingBoxesAreInTheParentsSpace)
{
    Rect panelBox = panel_->getBoundingBox();
    // 200 x 100 scaled to 400 x 50, turned a quarter: 50 wide, 400 high, centred on (300, 400).
    EXPECT_NEAR(panelBox.minX(), 275, 1e-3);
    // Half the turned width is 25 and half the height 200, which gives 275 to 325 and 200 to 600.
    EXPECT_NEAR(panelBox.maxX(), 325, 1e-3);
    EXPECT_NEAR(panelBox.minY(), 200, 1e-3);
    EXPECT_NEAR(panelBox.maxY(), 600, 1e-3);
    Rect childBox = child_->getBoundingBox();
    // 50 x 50 turned 45 degrees: a diamond whose box is 50 * sqrt(2) wide.
    EXPECT_NEAR(childBox.size.width, 70.711f, 1e-2);
    // With a centred anchor the box is centred on the position, whatever the angle.
    EXPECT_NEAR(childBox.midX(), 50, 1e-3);
    EXPECT_NEAR(childBox.midY(), 20, 1e-3);
}

TEST_F(NestedSpaces, TouchesConvertIntoTheNodesSpace)
{
    // The panel joins the running scene first, so that the touch is converted under the same view
    // that toView uses.
    Ptr<Scene> scene = Scene::create();
    scene->addChild(panel_);
    harness_.runScene(scene);
    Vec2 world = panel_->convertToWorldSpace(Vec2(30, 40));
    // A touch is built from a view position. The world point, here (295, 540), is first turned
    // into one, and the conversion has to undo that step before it enters the panel's space.
    Touch touch(0, harness_.toView(world));
    expectNear(panel_->convertTouchToNodeSpace(&touch), Vec2(30, 40));
}

TEST(NodeLook, OpacityCascadesToDescendants)
{
    test::EngineHarness harness;
    Ptr<Layer> overlay = Layer::create();
    Node* panel = overlay->addChild(Node::create());
    Node* button = panel->addChild(Node::create());
    // Displayed opacity is the node's own value multiplied by that of its ancestors over 255: 255
    // * 128 / 255 = 128 for the button.
    panel->setOpacity(128);
    EXPECT_EQ(button->getDisplayedOpacity(), 128);
    overlay->setOpacity(0);
    EXPECT_EQ(button->getDisplayedOpacity(), 0);
    // The cascade changes the displayed value alone. The node's own 255 is kept, which is what
    // lets the fade be undone.
    EXPECT_EQ(button->getOpacity(), 255);
    // Added while the overlay is at 0: a new child takes on the inherited opacity at once, without
    // waiting for a later change above it.
    Node* late = panel->addChild(Node::create());
    EXPECT_EQ(late->getDisplayedOpacity(), 0);
    // The displayed values are worked out afresh from the stored ones, so the panel's 128 returns
    // instead of being lost in the earlier 0.
    overlay->setOpacity(255);
    EXPECT_EQ(late->getDisplayedOpacity(), 128);
}

TEST(NodeLook, SpriteDrawsWithTintAndDisplayedOpacity)
{
    test::EngineHarness harness;
    Ptr<Node> parent = Node::create();
    // The thumb keeps its own 255, so its displayed opacity is 51 * 255 / 255 = 51.
    parent->setOpacity(51);
    Sprite* thumb = parent->addChild(Sprite::create("Thumb.png"));
    thumb->setColor(Color3B::gray());
    test::RecordingRenderer renderer;
    parent->visit(renderer, AffineTransform::identity());
    ASSERT_EQ(renderer.quads.size(), 1u);
    // The tint is not multiplied by the opacity: the colour channels stay at 166, where
    // premultiplied ones would be about 33.
    EXPECT_EQ(renderer.quads[0].modulate, (Color4B{166, 166, 166, 51}));
}

TEST(NodeLifecycle, EnterAndExitFollowTheRunningScene)
{
    test::EngineHarness harness;
    Ptr<Scene> scene = Scene::create();
    Ptr<Probe> probe = make<Probe>();
    Probe* child = probe->addChild(make<Probe>());
    scene->addChild(probe);
    // Being attached to a scene is not enough; nodes enter when the scene starts to run.
    EXPECT_FALSE(child->isRunning());
    harness.runScene(scene);
    EXPECT_TRUE(child->isRunning());
    // Its parent is already running, so the new child is entered inside addChild, without a frame
    // step.
    Probe* late = probe->addChild(make<Probe>());
    EXPECT_EQ(late->enters, 1);
    // The local Ptr keeps the probe, and through it both children, alive after the removal, so
    // they can still be inspected.
    probe->removeFromParent();
    EXPECT_FALSE(child->isRunning());
    EXPECT_EQ(child->exits, 1);
    EXPECT_EQ(probe->enters, 1);
}

TEST(NodeLifecycle, CleanupStopsActionsTimersAndUpdatesOfTheSubtree)
{
    test::EngineHarness harness;
    Ptr<Scene> scene = Scene::create();
    Node* parent = scene->addChild(Node::create());
    Node* child = parent->addChild(Node::create());
    // Action, update and timer are all set up before the scene runs, so the clean-up has one of
    // each to stop, on a grandchild of the scene.
    child->runAction(MoveBy::create(1, Vec2(10, 0)));
    child->scheduleUpdate();
    int fired = 0;
    child->scheduleOnce([&] { ++fired; }, 0.1f);
    harness.runScene(scene);
    // Holds the parent after the scene lets go of it; without this the removal would free the
    // subtree and leave both raw pointers dangling.
    Ptr<Node> kept(parent);
    parent->removeFromParent(true);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0);
    EXPECT_FALSE(child->isUpdateScheduled());
    // Back in the running scene, anything merely paused would start again. Thirty steps last half
    // a second, well past the 0.1 second timer and far enough into the move to show.
    scene->addChild(parent);
    harness.step(30);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(child->getPositionX(), 0);
}

TEST(NodeLifecycle, RemovingWithoutCleanupKeepsActionsForLater)
{
    test::EngineHarness harness;
    Ptr<Scene> scene = Scene::create();
    Node* node = scene->addChild(Node::create());
    node->runAction(MoveBy::create(1, Vec2(60, 0)));
    harness.runScene(scene);
    Ptr<Node> kept(node);
    // The false argument detaches the node without the clean-up, so the move stays registered but
    // gets no time while the node is outside the scene.
    node->removeFromParent(false);
    harness.step(30);
    EXPECT_EQ(node->getPositionX(), 0); // not running: held
    scene->addChild(node);
    harness.step(60);
    EXPECT_EQ(node->getPositionX(), 60);
}

TEST(NodeOwnership, NodeNeverAttachedIsReleasedEvenWithActionsAndTimers)
{
    test::EngineHarness harness;
    bool destroyed = false;
    {
        // The inner block holds the sole Ptr. If an action, timer or update kept a strong
        // reference to its node, leaving the block would not destroy it.
        Ptr<Probe> lonely = make<Probe>();
        lonely->destroyed = &destroyed;
        // It never ends by itself, so the entry can go away only because its node died.
        lonely->runAction(RepeatForever::create(Delay::create(1)));
        lonely->scheduleOnce([] {}, 1);
        lonely->scheduleUpdate();
    }
    EXPECT_TRUE(destroyed);
    // Steps after the death: the managers must drop their entries without touching the node.
    harness.step(3);
    EXPECT_EQ(harness.director().actionManager().nodeCount(), 0u);
    EXPECT_EQ(harness.director().scheduler().timerCount(), 0u);
}

TEST(NodeOwnership, ReplacedSceneIsReleasedWithItsChildren)
{
    test::EngineHarness harness;
    bool destroyed = false;
    Ptr<Scene> first = Scene::create();
    Ptr<Probe> probe = make<Probe>();
    probe->destroyed = &destroyed;
    first->addChild(probe);
    // The test gives up its own references to probe and scene, so that the running scene's owner
    // is the last one to hold them.
    probe.reset();
    harness.runScene(first);
    first.reset();
    harness.runScene(Scene::create());
    EXPECT_TRUE(destroyed);
}

// The node is kept alive until its own call-back returns; the rest of the sequence never runs.
TEST(NodeOwnership, NodeMayRemoveItselfFromItsOwnActionCallBack)
{
    test::EngineHarness harness;
    Ptr<Scene> scene = Scene::create();
    bool destroyed = false;
    // The scene is the one lasting owner, so removing the probe gives up the reference that keeps
    // it alive.
    Probe* probe = scene->addChild(make<Probe>());
    probe->destroyed = &destroyed;
    harness.runScene(scene);
    int after = 0;
    probe->runAction(Sequence::create(CallFunc::create([probe] {
                                          probe->removeFromParent();
                                          probe->setPosition(1, 1); // still alive here
                                      }),
                                      CallFunc::create([&] { ++after; })));
    harness.step(2);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(after, 0);
}

// The victim's actions come later in the same pass; they are skipped, not stepped on a dead node.
TEST(NodeOwnership, CallBackMayRemoveAnotherNodeWhoseActionsAreDue)
{
    test::EngineHarness harness;
    Ptr<Scene> scene = Scene::create();
    Node* killer = scene->addChild(Node::create());
    bool destroyed = false;
    Probe* victim = scene->addChild(make<Probe>());
    victim->destroyed = &destroyed;
    harness.runScene(scene);
    // Registered before the victim's action, so it is reached first in the pass.
    killer->runAction(CallFunc::create([victim] { victim->removeFromParent(); }));
    int victimSteps = 0;
    // Would count from the very first pass, so a result of 0 proves that the victim was skipped in
    // the same pass that removed it.
    victim->runAction(RepeatForever::create(CallFunc::create([&] { ++victimSteps; })));
    harness.step(3);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(victimSteps, 0);
    // The killer's entry went when its action ended, the victim's when its node died.
    EXPECT_EQ(harness.director().actionManager().nodeCount(), 0u);
}

TEST(NodeOwnership, RemoveSelfActionAndTimerRemoval)
{
    test::EngineHarness harness;
    Ptr<Scene> scene = Scene::create();
    bool firstGone = false, secondGone = false;
    Probe* first = scene->addChild(make<Probe>());
    first->destroyed = &firstGone;
    Probe* second = scene->addChild(make<Probe>());
    second->destroyed = &secondGone;
    harness.runScene(scene);
    // Place comes after the removal on purpose: it would move a node that is gone if the sequence
    // carried on.
    first->runAction(Sequence::create(Delay::create(0.1f), RemoveSelf::create(), Place::create(Vec2(1, 1))));
    // A repeating timer that removes its own node from inside its call-back, and with it the
    // reason for the timer to exist.
    second->schedule([second] { second->removeFromParent(); }, 0.1f);
    // Ten steps are about 0.17 seconds, enough for both 0.1 second waits.
    harness.step(10);
    EXPECT_TRUE(firstGone);
    EXPECT_TRUE(secondGone);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

} // namespace
