// LevelCompleteScreen: the overlay of a won level: saves the stars, flies the coins to the counter, then returns to level select.
#include "game/screens/LevelCompleteScreen.h"

engine::Ptr<engine::Scene> LevelCompleteScreen::createScene()
{
    engine::Ptr<engine::Scene> scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

engine::Ptr<LevelCompleteScreen> LevelCompleteScreen::create()
{
    return engine::createNode<LevelCompleteScreen>();
}

bool LevelCompleteScreen::init()
{
    return engine::Layer::init();
}

void LevelCompleteScreen::addCoins(int)
{
}
