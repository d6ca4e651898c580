// LevelFailed: the dimmed "Level Failed" message and the timed return to level select.
#include "game/screens/LevelFailed.h"

#include "engine/core/ActionGroup.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/Engine.h"
#include "engine/core/Label.h"
#include "game/screens/LevelScreen.h"
#include "game/toolkit/Factories.h"

namespace {

// Shows the failure message over the play screen and leaves by timer. Everything, the return
// included, is set up in init, so unlike LevelCompleteScreen it needs no further call once it is
// added.
constexpr float returnDelay = 3.0f;
constexpr float fadeSeconds = 1.0f;

} // namespace

engine::Ptr<engine::Scene> LevelFailed::createScene()
{
    return createScreenScene<LevelFailed>();
}

engine::Ptr<LevelFailed> LevelFailed::create()
{
    return createScreen<LevelFailed>();
}

bool LevelFailed::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    background_ = createSprite(this, "Shape_BG_Black.png", engine::Vec2(320, 568), 0);
    engine::Label* message = createLabel(this, "Level Failed \n\n Try Again", "Font.otf", 80,
                                         engine::Vec2(320, 568), engine::Vec2(0, 0));
    message->enableOutline(engine::Color4B{53, 94, 200, 255}, 3);
    // Both lines centred on the overlay's middle, one above the other.
    message->setHorizontalAlignment(engine::HAlign::Center);

    // The level select scene is created when the delay ends, not during init, so its thumbs show
    // the progress stored at that moment.
    runAction(engine::Sequence::create(engine::Delay::create(returnDelay), engine::CallFunc::create([] {
        engine::Engine::get().director()->replaceScene(LevelScreen::createScene(), fadeSeconds);
    })));
    startInput({.swallowTouches = true});
    return true;
}

// Back neither leaves nor shortens the wait: it only turns input off, so the timer remains the one
// way out and no second scene change can start here.
void LevelFailed::onBackKey()
{
    DisabledTouch();
    DisabledKeyBack();
}
