// The flow screens' fixture: engine set-up, scene changes, input and node look-up.
#include "FlowFixture.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "game/app/Progress.h"

namespace {

// Drives a game harness that has not launched the game, so that a test can put up its own scene,
// send touches, step frames and inspect the result. Time moves only when a helper steps the
// harness, and the waiting loops stop at frameLimit, so a scene change that never comes cannot
// hang a test. Sprite searches walk the node tree from a given root, parents before their
// children, and leave the root itself out.
void collectSprites(const engine::Node* root, const std::string& picture, std::vector<engine::Sprite*>& found)
{
    for (const auto& child : root->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
        if (sprite && sprite->pictureName() == picture) {
            found.push_back(sprite);
        }
        // The descent goes on below a matching sprite as well, so nested matches are found too.
        collectSprites(child.get(), picture, found);
    }
}

} // namespace

FlowTest::FlowTest() : harness_(test::GameOptions{.seed = randomSeed, .launch = false})
{
    InitConfig();
}

engine::Layer* FlowTest::beneath()
{
    engine::Ptr<engine::Scene> scene = engine::Scene::create();
    engine::Layer* layer = scene->addChild(engine::Layer::create());
    auto listener = engine::EventListenerTouchOneByOne::create();
    // Returning true claims the touch. The counter thus shows how many touches got through to this
    // layer, and since the listener captures the fixture, it must not be called after the fixture
    // is gone.
    listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        ++beneathTouches_;
        return true;
    };
    game().director().eventDispatcher().addEventListener(listener, layer);
    game().runScene(scene);
    return layer;
}

std::string FlowTest::screenType()
{
    engine::Scene* scene = harness_.director().getRunningScene();
    return scene && scene->getChildrenCount() > 0 ? scene->getChildAt(0)->typeName() : "";
}

// The count includes the step that starts the transition, so a change on the very first step gives
// 1; -1 means none began within the limit.
int FlowTest::framesUntilSceneChange()
{
    for (int frame = 1; frame <= frameLimit; ++frame) {
        game().step();
        if (game().director().isInTransition()) {
            return frame;
        }
    }
    return -1;
}

// The first loop waits for a transition to begin and the second for it to end. With the second
// alone, a call made before the fade starts would return at once.
void FlowTest::finishFade()
{
    for (int frame = 0; frame < frameLimit && !game().director().isInTransition(); ++frame) {
        game().step();
    }
    for (int frame = 0; frame < frameLimit && game().director().isInTransition(); ++frame) {
        game().step();
    }
}

// Counting from 1 adds one frame to the steps needed to reach the delay: a delay of 0 gives 1, and
// one and a half steps give 3.
int FlowTest::framesOfDelay(float seconds)
{
    double elapsed = 0.0;
    int frames = 1;
    while (elapsed < seconds) {
        elapsed += test::EngineHarness::frameStep;
        ++frames;
    }
    return frames;
}

engine::Vec2 FlowTest::centreOf(const engine::Node* node) const
{
    engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

void FlowTest::drag(engine::Vec2 from, engine::Vec2 to)
{
    game().touchDown(from);
    // Moves are at most about 10 units apart: the drag in pokeAround covers about 806 units and
    // takes 81 moves. The minimum of 1 keeps the division below valid when both points are the
    // same.
    int moves = std::max(1, static_cast<int>(std::ceil(from.distance(to) / 10.0f)));
    for (int i = 1; i <= moves; ++i) {
        game().touchMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)));
    }
    game().touchUp(to);
}

void FlowTest::pokeAround()
{
    game().tap(engine::Vec2(320, 568));
    drag(engine::Vec2(100, 200), engine::Vec2(500, 900));
    game().tap(engine::Vec2(590, 1087));
    game().tap(engine::Vec2(508, 1087));
}

// The first match in tree order, or null when there is none.
engine::Sprite* FlowTest::findSprite(const engine::Node* root, const std::string& picture)
{
    std::vector<engine::Sprite*> found = findAllSprites(root, picture);
    return found.empty() ? nullptr : found.front();
}

std::vector<engine::Sprite*> FlowTest::findAllSprites(const engine::Node* root, const std::string& picture)
{
    std::vector<engine::Sprite*> found;
    collectSprites(root, picture, found);
    return found;
}

int FlowTest::tapSounds()
{
    int count = 0;
    for (const engine::AudioPlayer::Effect& effect : harness_.audio().effectsPlayed()) {
        count += effect.file == "TpaSound2.mp3" ? 1 : 0;
    }
    return count;
}

std::vector<std::string> FlowTest::storeSnapshot()
{
    std::vector<std::string> lines;
    for (const engine::Store::Entry& entry : harness_.store().entries()) {
        lines.push_back(entry.key + "=" + std::to_string(entry.value));
    }
    return lines;
}

bool FlowTest::hostCalled(const std::string& method)
{
    for (const HostStandIn::Call& call : harness_.hostCalls()) {
        if (call.method == method) {
            return true;
        }
    }
    return false;
}
