// Button: a picture that answers touches, with normal, pressed and disabled pictures.
//
// Use: Button::create("Thumb_Select.png", "Thumb_Select.png", "Thumb_Deselect.png"), then
// addTouchEventListener. The call-back hears Began when a finger goes down on the button, Moved
// while it moves, Ended when it is lifted inside, Canceled when lifted outside or when an enclosing
// scroll view takes the drag over. A disabled button shows its disabled picture and takes no touch.
// The button listens with its own single-touch listener, swallowing by default. Frame thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/SpriteFrame.h"
#include "engine/widgets/Widget.h"

namespace engine {

class Button : public Widget {
public:
    enum class TouchEventType { Began, Moved, Ended, Canceled };
    using TouchCallback = std::function<void(Object* sender, TouchEventType type)>;

    static Ptr<Button> create();
    // pressed and disabled default to the normal picture when empty.
    static Ptr<Button> create(const std::string& normal, const std::string& pressed = "",
                              const std::string& disabled = "");

    bool init() override;
    const char* typeName() const override { return "Button"; }

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled);
    void addTouchEventListener(TouchCallback callback) { callback_ = std::move(callback); }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const;

    void setEnabled(bool enabled) override;
    bool isHighlighted() const { return pressed_; }
    const std::string& pictureName() const override { return currentFrame().name; }

    // Ends a press without choosing: the call-back hears Canceled. Used by scroll views.
    void cancelPress();

    void draw(Renderer& renderer, const AffineTransform& nodeToPixels) override;

private:
    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch);
    bool hits(Vec2 worldPoint) const;
    const SpriteFrame& currentFrame() const;
    void notify(TouchEventType type);

    SpriteFrame normal_;
    SpriteFrame pressedFrame_;
    SpriteFrame disabled_;
    TouchCallback callback_;
    Ptr<EventListenerTouchOneByOne> listener_;
    bool pressed_ = false;
};

} // namespace engine
