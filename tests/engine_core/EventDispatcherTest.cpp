// Touch and key dispatch: front-to-back order, claiming, swallowing, the enabled flags, paused and
// absent nodes, changes during a dispatch and handlers that remove their own node.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineHarness.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

// Runs a scene, hangs nodes with journalling listeners on it, sends touches and keys through the
// harness and compares the journal with the expected order of calls. The listeners write to one
// journal, so a single comparison shows who heard an event, in what order and who did not. Input
// is dispatched as it is sent, so no frame is stepped between an event and its check. The
// parameterised tests build on the same fixture and run each way of silencing a listener both
// before a touch and in the middle of one.
class EventTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scene_ = Scene::create();
        harness_.runScene(scene_);
    }

    EventDispatcher& dispatcher() { return harness_.director().eventDispatcher(); }

    // A node at z with a touch listener that writes "name:phase" and answers `claim` to touch-down.
    EventListenerTouchOneByOne* listen(Node* parent, const std::string& name, int z, bool claim, bool swallow)
    {
        Node* node = parent->addChild(Node::create(), z);
        return listenOn(node, name, claim, swallow);
    }

    // Takes a node that already exists, so a parent can get its listener after its child does.
    EventListenerTouchOneByOne* listenOn(Node* node, const std::string& name, bool claim, bool swallow)
    {
        Ptr<EventListenerTouchOneByOne> listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        // The name and the answer are captured by copy, because the handlers run long after this
        // call has returned.
        listener->onTouchBegan = [this, name, claim](Touch*, Event*) {
            journal_.push_back(name + ":began");
            return claim;
        };
        listener->onTouchMoved = [this, name](Touch*, Event*) { journal_.push_back(name + ":moved"); };
        listener->onTouchEnded = [this, name](Touch*, Event*) { journal_.push_back(name + ":ended"); };
        listener->onTouchCancelled = [this, name](Touch*, Event*) { journal_.push_back(name + ":cancelled"); };
        dispatcher().addEventListener(listener, node);
        // The local handle ends here; the pointer stays valid because the registration holds the
        // listener, and only until it is removed.
        return listener.get();
    }

    void drag()
    {
        // One down, one move and one up, so a claimer that is left alone logs exactly three lines.
        harness_.touchDown(Vec2(100, 100));
        harness_.touchMove(Vec2(110, 100));
        harness_.touchUp(Vec2(120, 100));
    }

public:
    // Keeps a node alive for the rest of the test.
    void keep(const Ptr<Node>& node) { kept_.push_back(node); }

protected:
    // Declared before the harness and so destroyed after it, since the handlers write here.
    std::vector<std::string> journal_;
    test::EngineHarness harness_;
    Ptr<Scene> scene_;
    // Filled through keep(), which is public because the lambdas in the table of silencing ways
    // are not members of the fixture.
    std::vector<Ptr<Node>> kept_;
};

using Journal = std::vector<std::string>;

TEST_F(EventTest, FrontMostNodeHearsTheTouchFirst)
{
    listen(scene_.get(), "back", -1, false, false);
    // A child is in front of its parent, and z compares siblings: panel (5) with its child comes
    // before middle (0) and back (-1). Registration order would put back first. Every listener
    // answers false, so the touch gets through to the last one.
    Node* panel = scene_->addChild(Node::create(), 5);
    listen(panel, "panelChild", 0, false, false);
    listenOn(panel, "panel", false, false);
    listen(scene_.get(), "middle", 0, false, false);
    harness_.touchDown(Vec2(1, 1));
    EXPECT_EQ(journal_, (Journal{"panelChild:began", "panel:began", "middle:began", "back:began"}));
}

TEST_F(EventTest, ClaimersReceiveMovesAndEndInOrder)
{
    listen(scene_.get(), "a", 0, true, false);
    // This one answers false, so it hears the touch-down but none of what follows, while the
    // claimers on both sides of it do.
    listen(scene_.get(), "b", 1, false, false);
    listen(scene_.get(), "c", 2, true, false);
    drag();
    EXPECT_EQ(journal_, (Journal{"c:began", "b:began", "a:began", "c:moved", "a:moved", "c:ended", "a:ended"}));
}

TEST_F(EventTest, SwallowingClaimerHidesTheTouchFromThoseBehind)
{
    listen(scene_.get(), "behind", 0, true, false);
    // Claiming and swallowing together stop the touch here, so the node behind does not even hear
    // the touch-down.
    listen(scene_.get(), "front", 1, true, true);
    drag();
    EXPECT_EQ(journal_, (Journal{"front:began", "front:moved", "front:ended"}));
}

// Swallowing takes effect only with a claim: a swallowing listener that answers false lets it by.
TEST_F(EventTest, FalseAnswerLetsTheTouchGoOnEvenWhenSwallowing)
{
    listen(scene_.get(), "behind", 0, true, false);
    listen(scene_.get(), "front", 1, false, true);
    drag();
    EXPECT_EQ(journal_, (Journal{"front:began", "behind:began", "behind:moved", "behind:ended"}));
}

struct SilenceCase {
    std::string name;
    // A plain function pointer, so the lambdas in the table must not capture; whatever they need
    // comes in as arguments.
    void (*silence)(EventTest& test, EventListenerTouchOneByOne* listener, Node* node);
};

// EventTest is already a gtest Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class Silenced : public EventTest, public ::testing::WithParamInterface<SilenceCase> {};

TEST_P(Silenced, ListenerHearsNothingAndOthersStillDo)
{
    // Claims and swallows in front of the other node, so if it still heard the touch, the other
    // would get nothing.
    EventListenerTouchOneByOne* quiet = listen(scene_.get(), "quiet", 1, true, true);
    listen(scene_.get(), "other", 0, true, false);
    // The listener may be gone after this call, as in the case that removes the node with cleanup,
    // so the pointer must not be used again.
    GetParam().silence(*this, quiet, quiet->getNode());
    drag();
    EXPECT_EQ(journal_, (Journal{"other:began", "other:moved", "other:ended"}));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Silenced,
    ::testing::Values(
        SilenceCase{"Disabled", [](EventTest&, EventListenerTouchOneByOne* l, Node*) { l->setEnabled(false); }},
        SilenceCase{"NodePaused", [](EventTest&, EventListenerTouchOneByOne*, Node* n) { n->pause(); }},
        SilenceCase{"NodeOutsideTheRunningScene",
                    [](EventTest& t, EventListenerTouchOneByOne*, Node* n) {
                        Ptr<Node> stray = Node::create();
                        // Holds the node between leaving the old parent and joining the new one,
                        // when no parent owns it. The new parent is never put in the scene, and
                        // false asks for a removal without cleanup.
                        Ptr<Node> kept(n);
                        n->removeFromParent(false);
                        stray->addChild(kept);
                        t.keep(stray);
                    }},
        SilenceCase{"NodeRemovedWithCleanup",
                    [](EventTest& t, EventListenerTouchOneByOne*, Node* n) {
                        // Keeping the node alive shows that the silence comes from the cleanup and
                        // not from the node's destruction.
                        t.keep(Ptr<Node>(n));
                        n->removeFromParent(true); // unregisters and releases the listener
                    }}),
    [](const ::testing::TestParamInfo<SilenceCase>& info) { return info.param.name; });

// Silenced between touch-down and touch-up: the claimer hears no move and no end of that touch.
TEST_P(Silenced, MidTouchTheClaimerHearsNoMoreOfIt)
{
    EventListenerTouchOneByOne* quiet = listen(scene_.get(), "quiet", 1, true, false);
    harness_.touchDown(Vec2(100, 100));
    GetParam().silence(*this, quiet, quiet->getNode());
    harness_.touchMove(Vec2(110, 100));
    harness_.touchUp(Vec2(120, 100));
    EXPECT_EQ(journal_, (Journal{"quiet:began"}));
}

TEST_F(EventTest, GlobalSwitchSilencesEveryListener)
{
    listen(scene_.get(), "a", 0, true, false);
    EventListenerKeyboard* keys = nullptr;
    {
        Ptr<EventListenerKeyboard> listener = EventListenerKeyboard::create();
        listener->onKeyReleased = [this](KeyCode code, Event*) { journal_.push_back("key" + std::to_string(code)); };
        dispatcher().addEventListener(listener, scene_.get());
        // The handle ends with this block, so the check at the end of the test also relies on the
        // dispatcher still holding the listener: switching off silences it without unregistering
        // it.
        keys = listener.get();
    }
    dispatcher().setEnabled(false);
    drag();
    harness_.key(KeyCode::Back);
    EXPECT_TRUE(journal_.empty());
    dispatcher().setEnabled(true);
    harness_.key(KeyCode::Back);
    EXPECT_EQ(journal_, (Journal{"key6"}));
    EXPECT_TRUE(keys->isRegistered());
}

TEST_F(EventTest, KeyPressAndReleaseAreSeparate)
{
    Ptr<EventListenerKeyboard> listener = EventListenerKeyboard::create();
    listener->onKeyPressed = [this](KeyCode code, Event*) { journal_.push_back("down" + std::to_string(code)); };
    listener->onKeyReleased = [this](KeyCode code, Event*) { journal_.push_back("up" + std::to_string(code)); };
    dispatcher().addEventListener(listener, scene_.get());
    harness_.keyDown(KeyCode::Back);
    // A second key goes down before the first is released; each event is reported by itself, and
    // the key that is never released produces no "up" line.
    harness_.keyDown(40);
    harness_.keyUp(KeyCode::Back);
    EXPECT_EQ(journal_, (Journal{"down6", "down40", "up6"}));
}

TEST_F(EventTest, ListenersAddedOrRemovedDuringADispatch)
{
    EventListenerTouchOneByOne* doomed = listen(scene_.get(), "doomed", 0, true, false);
    EventListenerTouchOneByOne* front = listen(scene_.get(), "front", 1, false, false);
    // The doomed listener is removed before its turn and hears nothing. The newcomer is in front
    // of both, yet joins only from the next touch, because it was added during this one.
    front->onTouchBegan = [&](Touch*, Event*) {
        journal_.push_back("front:began");
        dispatcher().removeEventListener(doomed);
        listen(scene_.get(), "newcomer", 2, false, false);
        return false;
    };
    harness_.touchDown(Vec2(1, 1));
    EXPECT_EQ(journal_, (Journal{"front:began"}));
    journal_.clear();
    // Without this the second touch would remove the doomed listener again and add another
    // newcomer. A listener with an empty handler is passed over.
    front->onTouchBegan = nullptr;
    harness_.touchDown(Vec2(1, 1));
    EXPECT_EQ(journal_, (Journal{"newcomer:began"}));
}

// The handler removes its own node (which releases it and its listener); the node lives until the
// handler returns and nobody hears of the touch again.
TEST_F(EventTest, HandlerMayRemoveItsOwnNode)
{
    EventListenerTouchOneByOne* self = listen(scene_.get(), "self", 1, true, false);
    listen(scene_.get(), "other", 0, true, false);
    Node* node = self->getNode();
    // The closure belongs to the listener being released, and the journal is reached through its
    // captured pointer after the removal, so listener and node must both outlast the call.
    self->onTouchMoved = [this, node](Touch*, Event*) {
        node->removeFromParent();
        node->setPosition(3, 3); // still alive
        journal_.push_back("self:moved");
    };
    drag();
    harness_.touchDown(Vec2(1, 1));
    EXPECT_EQ(journal_, (Journal{"self:began", "other:began", "self:moved", "other:moved", "other:ended",
                                 "other:began"}));
    // Only the other node's listener is left.
    EXPECT_EQ(dispatcher().listenerCount(), 1u);
}

TEST_F(EventTest, TouchReportsDesignLocations)
{
    test::EngineHarness& harness = harness_;
    Ptr<EventListenerTouchOneByOne> listener = EventListenerTouchOneByOne::create();
    std::vector<Vec2> seen;
    listener->onTouchBegan = [&](Touch* t, Event*) {
        seen.push_back(t->getLocation());
        return true;
    };
    listener->onTouchMoved = [&](Touch* t, Event*) {
        seen.push_back(t->getPreviousLocation());
        seen.push_back(t->getDelta());
        seen.push_back(t->getStartLocation());
    };
    dispatcher().addEventListener(listener, scene_.get());
    harness.touchDown(Vec2(100, 1000));
    harness.touchMove(Vec2(130, 960));
    // The down gives (100, 1000). The move to (130, 960) then gives the previous point, the delta
    // (130 - 100, 960 - 1000) = (30, -40) and the unchanged start.
    EXPECT_EQ(seen, (std::vector<Vec2>{{100, 1000}, {100, 1000}, {30, -40}, {100, 1000}}));
}

TEST_F(EventTest, CancelReachesTheClaimers)
{
    listen(scene_.get(), "a", 0, true, false);
    harness_.touchDown(Vec2(1, 1));
    harness_.touchCancel(Vec2(1, 1));
    // The cancel has already ended the claim, so this release reaches nobody.
    harness_.touchUp(Vec2(1, 1));
    EXPECT_EQ(journal_, (Journal{"a:began", "a:cancelled"}));
}

} // namespace
