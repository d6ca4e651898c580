// PauseScreen: the pause menu over a level: sound switch, rate, levels and continue buttons on a sliding panel.
#include "game/screens/PauseScreen.h"

engine::Ptr<engine::Scene> PauseScreen::createScene()
{
    engine::Ptr<engine::Scene> scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

engine::Ptr<PauseScreen> PauseScreen::create()
{
    return engine::createNode<PauseScreen>();
}

bool PauseScreen::init()
{
    return engine::Layer::init();
}

void PauseScreen::ShowPopup()
{
}

void PauseScreen::HidePopup()
{
}
