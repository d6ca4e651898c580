// The more-games button's frame animation and the privacy-policy label.
#include "game/toolkit/Promotion.h"

#include "engine/core/ActionGroup.h"
#include "engine/core/Animate.h"
#include "game/toolkit/Factories.h"
#include "game/toolkit/LabelFonts.h"

namespace {

// The middle picture is listed twice so the cycle swings back to the first one without a jump; one
// round takes 4 x 0.3 = 1.2 seconds.
constexpr const char* MoreFrames[] = {"Vx_More_1.png", "Vx_More_2.png", "Vx_More_3.png", "Vx_More_2.png"};
constexpr float MoreFrameSeconds = 0.3f;

} // namespace

engine::Sprite* AddMore(engine::Node* parent, engine::Vec2 position)
{
    engine::Sprite* button = createSprite(parent, MoreFrames[0], position, 0);
    // Starts with no pictures and is filled from the table the sprite's first picture came from,
    // so editing the table changes both together.
    engine::Ptr<engine::Animation> animation = engine::Animation::create({}, MoreFrameSeconds);
    for (const char* frame : MoreFrames) {
        animation->addPicture(frame);
    }
    button->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    return button;
}

engine::Label* AddPrivacy(engine::Node* parent, engine::Vec2 position)
{
    // The parent owns the label from here on, so the returned pointer must not be used after the
    // parent lets it go.
    engine::Label* label =
        parent->addChild(engine::Label::createWithSystemFont("Privacy Policy", LabelSystemFont, 25));
    label->setTextColor(engine::Color4B{255, 255, 255, 255});
    label->enableOutline(engine::Color4B{0, 0, 0, 255}, 2);
    label->setPosition(position);
    return label;
}
