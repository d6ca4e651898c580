// FlowFixture: the level flow screens on the game harness (the headless backend with the game's
// real pictures and fonts, a store in memory, a readable audio player, a seeded random source,
// recorded host and URL calls), without the launch sequence: each test runs the screen it needs
// on a fresh store with the progress defaults. Touches go through the director's input entry
// points at design coordinates.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/GameHarness.h"
#include "engine/core/Engine.h"
#include "engine/core/Label.h"
#include "engine/core/Layer.h"
#include "engine/core/Sprite.h"

class FlowTest : public testing::Test
{
protected:
    static constexpr std::uint32_t randomSeed = 11;
    // More frames than any screen of the flow waits before it changes scene.
    static constexpr int frameLimit = 10 * 60;

    FlowTest();

    test::EngineHarness& game() { return harness_.engine(); }
    engine::AudioPlayer& audio() { return harness_.audio(); }

    // Runs a new scene of the screen and returns the screen.
    template <class T>
    T* runScreen()
    {
        game().runScene(T::createScene());
        return dynamic_cast<T*>(game().director().getRunningScene()->getChildAt(0));
    }
    // Runs a scene holding only a plain layer that counts the touches reaching it; overlays under
    // test are added to it as the play screen would add them.
    engine::Layer* beneath();
    int beneathTouches() const { return beneathTouches_; }

    // The type name of the running scene's screen ("" for none).
    std::string screenType();
    // Frames stepped until a scene change is asked for; -1 when none comes within the limit.
    int framesUntilSceneChange();
    // Steps until the scene change asked for (or pending) has faded in completely.
    void finishFade();
    // The frame on which an action started now ends a delay of `seconds`: its first step comes a
    // frame after it was run, at elapsed 0, and it ends once the elapsed time reaches the delay.
    static int framesOfDelay(float seconds);

    // Input at design coordinates.
    engine::Vec2 centreOf(const engine::Node* node) const;
    void tapNode(const engine::Node* node) { game().tap(centreOf(node)); }
    // Down, moves of 10 units and up, all within one frame (so the release has no speed).
    void drag(engine::Vec2 from, engine::Vec2 to);
    // Taps in the middle and on the play screen's top buttons and a long drag, as a player
    // poking at an overlay would.
    void pokeAround();

    // Look-ups below a node, depth first in draw order.
    template <class T>
    static T* findNode(const engine::Node* root, const std::function<bool(const T*)>& match)
    {
        for (const auto& child : root->getChildren()) {
            auto* node = dynamic_cast<T*>(child.get());
            if (node && match(node)) {
                return node;
            }
            if (T* found = findNode<T>(child.get(), match)) {
                return found;
            }
        }
        return nullptr;
    }
    static engine::Label* findLabel(const engine::Node* root, const std::function<bool(const engine::Label*)>& match)
    {
        return findNode<engine::Label>(root, match);
    }
    static engine::Sprite* findSprite(const engine::Node* root, const std::string& picture);
    static std::vector<engine::Sprite*> findAllSprites(const engine::Node* root, const std::string& picture);

    // The running scene drawn now, as the view's pixels (y down).
    engine::Image frame() { return harness_.frame(); }
    // How often the tap sound has played.
    int tapSounds();
    // The store's keys and values, one "key=value" line each.
    std::vector<std::string> storeSnapshot();
    const std::vector<std::string>& urlsOpened() { return harness_.openedUrls(); }
    // Whether the game called the host's Java method of that name.
    bool hostCalled(const std::string& method);

private:
    test::GameHarness harness_;
    int beneathTouches_ = 0;
};
