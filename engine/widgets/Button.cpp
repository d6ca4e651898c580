// Button: picture states and the press, move, release and cancel phases of a touch.
#include "engine/widgets/Button.h"

#include "engine/core/Action.h"
#include "engine/core/Director.h"
#include "engine/core/Engine.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/TextureCache.h"
#include "engine/core/Touch.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Turns single-finger touches into button events and draws the picture that fits the current
// state. init ties the four touch phases to one listener; an accepted press sets pressed_, and the
// later phases act only while that flag is still set, so a press cancelled midway sends nothing
// more. The flag is settled before notify runs the call-back, which therefore sees the new state.
// Pictures come from the director's texture cache, and an empty name or a missing director gives
// an empty frame, which draw skips.
SpriteFrame loadFrame(const std::string& file)
{
    Director* director = Engine::get().director();
    if (file.empty() || director == nullptr) {
        return {};
    }
    SpriteFrame frame = SpriteFrame::whole(director->textureCache().addImage(file));
    frame.name = file;
    return frame;
}

bool visibleWithAncestors(const Node* node)
{
    for (; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

} // namespace

Ptr<Button> Button::create()
{
    return createNode<Button>();
}

Ptr<Button> Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled)
{
    Ptr<Button> button = create();
    if (button) {
        button->loadTextures(normal, pressed, disabled);
    }
    return button;
}

bool Button::init()
{
    setAnchorPoint(Vec2(0.5f, 0.5f));
    listener_ = EventListenerTouchOneByOne::create();
    // The listener holds the swallow setting, so both swallow accessors need init to have run.
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* touch, Event*) { return onTouchBegan(touch); };
    listener_->onTouchMoved = [this](Touch* touch, Event*) { onTouchMoved(touch); };
    listener_->onTouchEnded = [this](Touch* touch, Event*) { onTouchEnded(touch); };
    listener_->onTouchCancelled = [this](Touch*, Event*) { cancelPress(); };
    if (Director* director = Engine::get().director()) {
        director->eventDispatcher().addEventListener(listener_, this);
    }
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled)
{
    normal_ = loadFrame(normal);
    // Empty names copy normal_, which is why the normal picture has to be loaded first.
    pressedFrame_ = pressed.empty() ? normal_ : loadFrame(pressed);
    disabled_ = disabled.empty() ? normal_ : loadFrame(disabled);
    // The normal picture alone sets the size, and with it the touch area that hits tests.
    setContentSize(normal_.rect.size);
    markChanged();
}

void Button::setSwallowTouches(bool swallow)
{
    listener_->setSwallowTouches(swallow);
}

bool Button::isSwallowTouches() const
{
    return listener_->isSwallowTouches();
}

void Button::setEnabled(bool enabled)
{
    if (!enabled) {
        // Drops a press silently: the call-back hears no Canceled, and the later move and release
        // find pressed_ false.
        pressed_ = false;
    }
    Widget::setEnabled(enabled);
}

void Button::cancelPress()
{
    if (pressed_) {
        // Cleared before notify, so a call-back that calls cancelPress again sends no second
        // Canceled.
        pressed_ = false;
        markChanged();
        notify(TouchEventType::Canceled);
    }
}

bool Button::hits(Vec2 worldPoint) const
{
    Vec2 local = convertToNodeSpace(worldPoint);
    Size size = getContentSize();
    // The first test uses the button's own coordinates, the second the world point, because
    // enclosing lists compare it with their world rectangles.
    return Rect(0, 0, size.width, size.height).containsPoint(local) && isReachableThroughAncestors(worldPoint);
}

bool Button::onTouchBegan(Touch* touch)
{
    if (!isEnabled() || !visibleWithAncestors(this) || !hits(touch->getLocation())) {
        return false;
    }
    pressed_ = true;
    markChanged();
    notify(TouchEventType::Began);
    return true;
}

void Button::onTouchMoved(Touch*)
{
    if (pressed_) {
        notify(TouchEventType::Moved);
    }
}

void Button::onTouchEnded(Touch* touch)
{
    if (!pressed_) {
        return;
    }
    pressed_ = false;
    markChanged();
    // The position is tested afresh at release, so lifting the finger where an enclosing list
    // clips the button gives Canceled.
    notify(hits(touch->getLocation()) ? TouchEventType::Ended : TouchEventType::Canceled);
}

void Button::notify(TouchEventType type)
{
    if (callback_) {
        Ptr<Button> keepAlive(this); // the call-back may remove the button
        callback_(this, type);
    }
}

const SpriteFrame& Button::currentFrame() const
{
    // Disabled is checked first and wins over a press.
    if (!isEnabled()) {
        return disabled_;
    }
    return pressed_ ? pressedFrame_ : normal_;
}

void Button::draw(Renderer& renderer, const AffineTransform& nodeToPixels)
{
    const SpriteFrame& frame = currentFrame();
    if (!frame.valid()) {
        return;
    }
    Color3B tint = getColor();
    renderer.drawTexture(*frame.texture, frame.rect, nodeToPixels, getContentSize(),
                         Color4B{tint.r, tint.g, tint.b, getDisplayedOpacity()});
}

} // namespace engine
