// The screens' common input handling.
#include "game/toolkit/ScreenLayer.h"

#include "engine/core/Director.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

// Both listeners are null until startInput() has run, and the key listener stays null when the
// options leave it out; the switches then do nothing.
void setListenerEnabled(engine::EventListener* listener, bool enabled)
{
    if (listener) {
        listener->setEnabled(enabled);
    }
}

} // namespace

void ScreenLayer::EnabledTouch() { setListenerEnabled(touchListener_.get(), true); }
void ScreenLayer::DisabledTouch() { setListenerEnabled(touchListener_.get(), false); }
void ScreenLayer::EnabledKeyBack() { setListenerEnabled(keyListener_.get(), true); }
void ScreenLayer::DisabledKeyBack() { setListenerEnabled(keyListener_.get(), false); }

// Meant to run once per screen: a second call would overwrite the two handles without removing the
// earlier listeners, and the input switches would no longer reach those.
void ScreenLayer::startInput(const InputOptions& options)
{
    engine::EventDispatcher& events = engine::Engine::get().director()->eventDispatcher();
    // This option can only switch delivery on; false leaves the dispatcher in whatever state it
    // was in.
    if (options.enableEventDelivery) {
        events.setEnabled(true);
    }
    logTouchUp_ = options.logTouchUp;

    touchListener_ = engine::EventListenerTouchOneByOne::create();
    touchListener_->setSwallowTouches(options.swallowTouches);
    // The lambdas call the virtual handlers through `this`, so a derived screen only overrides a
    // handler and registers nothing itself. They hold a plain pointer, which does not keep the
    // screen alive.
    touchListener_->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    touchListener_->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    touchListener_->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    touchListener_->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onTouchCancelled(t, e); };
    events.addEventListener(touchListener_, this);

    if (options.keyListener) {
        keyListener_ = engine::EventListenerKeyboard::create();
        keyListener_->onKeyPressed = [this](engine::KeyCode c, engine::Event* e) { onKeyPressed(c, e); };
        keyListener_->onKeyReleased = [this](engine::KeyCode c, engine::Event* e) { onKeyReleased(c, e); };
        events.addEventListener(keyListener_, this);
    }
}

// An override that skips this base version must call updateTouchPoint() itself, or getTouchPoint()
// keeps reporting the previous touch.
bool ScreenLayer::onTouchBegan(engine::Touch* touch, engine::Event*)
{
    updateTouchPoint(touch);
    return true;
}

void ScreenLayer::onTouchMoved(engine::Touch* touch, engine::Event*)
{
    updateTouchPoint(touch);
}

void ScreenLayer::onTouchEnded(engine::Touch* touch, engine::Event*)
{
    // Stored before the logging so the line shows where the finger lifted; (12.6, 40.2) is written
    // as Vec2(13,40).
    updateTouchPoint(touch);
    if (logTouchUp_) {
        engine::log("Vec2(%.0f,%.0f)", touchPoint_.x, touchPoint_.y);
    }
}

void ScreenLayer::onKeyPressed(engine::KeyCode, engine::Event*)
{
}

void ScreenLayer::onKeyReleased(engine::KeyCode code, engine::Event*)
{
    if (code == engine::KeyCode::Back) {
        onBackKey();
    }
}

engine::Vec2 ScreenLayer::updateTouchPoint(const engine::Touch* touch)
{
    // Stored as well as returned, so a handler can use the result directly while getTouchPoint()
    // agrees with it.
    touchPoint_ = convertTouchToNodeSpace(touch);
    return touchPoint_;
}
