// The splash screen.
#include "game/app/SplashScreen.h"

#include "engine/core/Director.h"
#include "engine/core/Engine.h"
#include "game/menus/MainScreen.h"
#include "game/toolkit/Factories.h"

namespace {

constexpr float SplashSeconds = 2.0f;
constexpr engine::Size PictureSize(640, 1136);

} // namespace

bool SplashScreen::init()
{
    if (!Layer::init()) {
        return false;
    }
    // The picture is drawn for a 640 x 1136 area; stretch it over the design area the window shows.
    engine::Size area = engine::Engine::get().director()->getVisibleSize();
    splash_ = createSprite(this, "Splash.png", 320.0f, 568.0f, area.width / PictureSize.width,
                           area.height / PictureSize.height, 0);
    scheduleOnce([this] { Navigation(); }, SplashSeconds);
    startInput({.swallowTouches = false, .logTouchUp = false, .keyListener = false, .enableEventDelivery = false});
    return true;
}

void SplashScreen::Navigation()
{
    engine::Engine::get().director()->replaceScene(MainScreen::createScene());
}
