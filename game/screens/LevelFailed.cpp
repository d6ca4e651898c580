// LevelFailed: the overlay that covers the play screen when the countdown has run out, then returns to level select.
#include "game/screens/LevelFailed.h"

engine::Ptr<engine::Scene> LevelFailed::createScene()
{
    engine::Ptr<engine::Scene> scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

engine::Ptr<LevelFailed> LevelFailed::create()
{
    return engine::createNode<LevelFailed>();
}

bool LevelFailed::init()
{
    return engine::Layer::init();
}

