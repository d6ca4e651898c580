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
    // The picture is drawn for a 640 x 1136 area; stretch it over the design area the window shows,
    // centred on that area, so a landscape view (1136 x 640) is covered as a portrait one is.
    engine::Size area = engine::Engine::get().director()->getVisibleSize();
    engine::Vec2 origin = engine::Engine::get().director()->getVisibleOrigin();
    splash_ = createSprite(this, "Splash.png", origin.x + area.width / 2, origin.y + area.height / 2,
                           area.width / PictureSize.width, area.height / PictureSize.height, 0);
    scheduleOnce([this] { Navigation(); }, SplashSeconds);
    startInput({.swallowTouches = false, .logTouchUp = false, .keyListener = false, .enableEventDelivery = false});
    return true;
}

void SplashScreen::Navigation()
{
    engine::Engine::get().director()->replaceScene(MainScreen::createScene());
}
