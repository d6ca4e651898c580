// ScreenLayer: the common base of the game's screens and overlays, and the one-line creation
// helpers every screen's create() and createScene() use.
//
// A screen derives from ScreenLayer, builds its nodes in init() and ends init() with
// startInput(...), which registers its touch listener (and its key listener) with scene-graph
// priority for the screen, so they stop when the screen leaves the display. Every handler first
// stores the touch point: the touch's design location taken into the screen's own space. The back
// key (key code 6) is acted on at its release only, through onBackKey(). The screen keeps a share
// of its listeners so the input switches stay safe after the screen has left. Frame thread only.
#pragma once

#include <new>

#include "engine/core/Event.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/core/Touch.h"

class ScreenLayer : public engine::Layer {
public:
    struct InputOptions {
        // Overlays swallow touches so that nothing below them receives them.
        bool swallowTouches = false;
        // Write "Vec2(%.0f,%.0f)" with the touch point on every touch-up.
        bool logTouchUp = true;
        // Register a key listener (the splash has none).
        bool keyListener = true;
        // Switch the engine's event delivery on as a whole.
        bool enableEventDelivery = true;
    };

    // The input switches: a disabled listener stays registered and receives nothing.
    void EnabledTouch();
    void DisabledTouch();
    void EnabledKeyBack();
    void DisabledKeyBack();

    // The last touch location in the screen's own space; (0, 0) until the first touch.
    engine::Vec2 getTouchPoint() const { return touchPoint_; }

protected:
    // Registers the listeners; called at the end of init().
    void startInput(const InputOptions& options);

    // The handlers. The defaults store the touch point (touch-up also logs it when asked);
    // touch-down claims the touch.
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // The system took the touch back (no touch-up follows); screens ignore it unless they hold
    // something for that finger.
    virtual void onTouchCancelled(engine::Touch* /*touch*/, engine::Event* /*event*/) {}
    // Does nothing: keys are acted on at release.
    virtual void onKeyPressed(engine::KeyCode code, engine::Event* event);
    // Hands the back key to onBackKey; other keys are ignored.
    virtual void onKeyReleased(engine::KeyCode code, engine::Event* event);
    virtual void onBackKey() {}

    // Computes and stores the touch point.
    engine::Vec2 updateTouchPoint(const engine::Touch* touch);

    engine::Vec2 touchPoint_;
    engine::Ptr<engine::EventListenerTouchOneByOne> touchListener_;
    engine::Ptr<engine::EventListenerKeyboard> keyListener_;

private:
    bool logTouchUp_ = true;
};

// Makes a screen without throwing and builds it; null when memory runs out or init() fails.
template <class T>
engine::Ptr<T> createScreen()
{
    engine::Ptr<T> screen(new (std::nothrow) T());
    if (!screen || !screen->init()) {
        return nullptr;
    }
    return screen;
}

// A new scene whose only child is a screen made by T::create() (an empty scene if that fails).
template <class T>
engine::Ptr<engine::Scene> createScreenScene()
{
    engine::Ptr<engine::Scene> scene = engine::Scene::create();
    if (engine::Ptr<T> screen = T::create()) {
        scene->addChild(screen);
    }
    return scene;
}
