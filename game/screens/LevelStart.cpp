// LevelStart: the challenge intro shown before a level: the target animals, the time allowed and the start button.
#include "game/screens/LevelStart.h"

engine::Ptr<engine::Scene> LevelStart::createScene()
{
    engine::Ptr<engine::Scene> scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

engine::Ptr<LevelStart> LevelStart::create()
{
    return engine::createNode<LevelStart>();
}

bool LevelStart::init()
{
    return engine::Layer::init();
}

