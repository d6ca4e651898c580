// The general scene change.
#include "game/app/Navigation.h"

#include "engine/core/Director.h"
#include "engine/core/Engine.h"

// Wraps the raw scene pointer in a Ptr and passes it to the director.
void Navigation(engine::Scene* scene)
{
    engine::Engine::get().director()->replaceScene(engine::Ptr<engine::Scene>(scene), 0.5f);
}
