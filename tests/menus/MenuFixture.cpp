// MenuFixture: the menu tests' shared helpers.
#include "MenuFixture.h"

#include <algorithm>

namespace menus {

MainScreen* showMainScreen(test::GameHarness& game)
{
    // The screen sits inside the scene that createScene builds, so it has to be looked up by type
    // afterwards.
    game.engine().runScene(MainScreen::createScene());
    return static_cast<MainScreen*>(game.findByType("MainScreen"));
}

LanguageSelection* showLanguagePopUp(test::GameHarness& game)
{
    MainScreen* main = showMainScreen(game);
    // Added to the main screen itself and not to the scene, so removing or replacing that screen
    // takes the pop-up with it. The returned pointer must not be used after that.
    LanguageSelection* popUp = main->addChild(LanguageSelection::create(), LanguageSelection::PopUpZOrder);
    game.step();
    return popUp;
}

int hostCalls(test::GameHarness& game, const std::string& method)
{
    const auto& calls = game.hostCalls();
    // Counts over the whole life of the harness, so calls made while the screen was built are
    // included.
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [&method](const auto& call) { return call.method == method; }));
}

int timesPlayed(test::GameHarness& game, const std::string& file)
{
    const auto& played = game.audio().effectsPlayed();
    return static_cast<int>(
        std::count_if(played.begin(), played.end(), [&file](const auto& effect) { return effect.file == file; }));
}

engine::Sprite* spriteShowing(test::GameHarness& game, const std::string& picture)
{
    // Other nodes fail the cast and are passed over; the name must match exactly.
    return dynamic_cast<engine::Sprite*>(game.engine().find([&picture](engine::Node* node) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        return sprite && sprite->pictureName() == picture;
    }));
}

} // namespace menus
