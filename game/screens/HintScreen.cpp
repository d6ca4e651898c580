// HintScreen: the solution overlay: the board with the level's stored pieces laid at their stored angles.
#include "game/screens/HintScreen.h"

engine::Ptr<engine::Scene> HintScreen::createScene()
{
    engine::Ptr<engine::Scene> scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

engine::Ptr<HintScreen> HintScreen::create()
{
    return engine::createNode<HintScreen>();
}

bool HintScreen::init()
{
    return engine::Layer::init();
}

