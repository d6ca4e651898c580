// LevelScreen: the level select screen, a scrolling grid of the 48 level thumbs with locks and stars.
#include "game/screens/LevelScreen.h"

engine::Ptr<engine::Scene> LevelScreen::createScene()
{
    engine::Ptr<engine::Scene> scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

engine::Ptr<LevelScreen> LevelScreen::create()
{
    return engine::createNode<LevelScreen>();
}

bool LevelScreen::init()
{
    return engine::Layer::init();
}

